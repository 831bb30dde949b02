#include "reports/Register.h"
#include "common/Forms.h"
#include "reports/AllegatoII.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "reports/Lavoro.h"
#include "reports/NumerazioneAllegati.h"
#include "reports/ReportTypes.h"
#include "reports/Satellites.h"
#include <vector>

namespace reports {

namespace {
// Start-up instances of the satellite dialogs: created in the program's order, never shown, kept
// until the end of the run like every other start-up instance.
std::vector<QDialog *> &satelliteInstances()
{
    static std::vector<QDialog *> instances;
    return instances;
}

enum class Satellite { Finder, Export, Print };

void createSatellite(Satellite kind, int type)
{
    const ReportType &t = reportType(type);
    switch (kind) {
    case Satellite::Finder:
        satelliteInstances().push_back(newTrovaAllegato(type, nullptr));
        forms::registerDialog(t.finderClass, [type](QWidget *owner) { return newTrovaAllegato(type, owner); });
        break;
    case Satellite::Export:
        satelliteInstances().push_back(newExpAllegati(type, nullptr));
        forms::registerDialog(t.exportClass, [type](QWidget *owner) { return newExpAllegati(type, owner); });
        break;
    case Satellite::Print:
        satelliteInstances().push_back(newStampaAllegato(type, nullptr));
        forms::registerDialog(t.printClass, [type](QWidget *owner) { return newStampaAllegato(type, owner); });
        break;
    }
}

template <typename Form> Form *createEditor(Form *&global)
{
    global = new Form;
    forms::registerModule(global->type().editorName, global);
    return global;
}
} // namespace

void registerForms()
{
    frmLavoro = new TfrmLavoro;
    forms::registerModule(QStringLiteral("frmLavoro"), frmLavoro);

    createEditor(frmAllegatoII);
    frmNumerazioneAllegati = new TfrmNumerazioneAllegati;
    forms::registerDialog(QStringLiteral("TfrmNumerazioneAllegati"),
                          [](QWidget *owner) { return new TfrmNumerazioneAllegati(owner); });
    createSatellite(Satellite::Print, 1);
    createSatellite(Satellite::Export, 1);
    createSatellite(Satellite::Finder, 1);

    createEditor(frmAllegatoIII);
    createSatellite(Satellite::Finder, 2);
    createSatellite(Satellite::Export, 2);
    createSatellite(Satellite::Print, 2);

    createEditor(frmAllegatoIV);
    createSatellite(Satellite::Export, 3);
    createSatellite(Satellite::Finder, 3);
    createSatellite(Satellite::Print, 3);

    createEditor(frmAllegatoV);
    createSatellite(Satellite::Finder, 4);
    createSatellite(Satellite::Export, 4);
    createSatellite(Satellite::Print, 4);
}

} // namespace reports
