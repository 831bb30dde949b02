// The attachments of a card through the real program, in every editor that has them: what the attachments dialog
// writes reaches the archive with the editor's save, and a path or description that Windows-1252 cannot hold is
// stored with "?" after the save has said so once, as it says for a typed box.
#include "app/Journey.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "dialogs/Allegati.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QDialog>
#include <gtest/gtest.h>

using namespace journey;

namespace {

struct Editor {
    const char *form;       // "frmTipo1"
    const char *menuImage;  // the start menu's image that opens it
    const char *menuButton; // the plants menu's button, or nullptr
    const char *archive;
    int recordSize;
    int attachments;                                           // offset of File01, the block's first field
    std::vector<std::pair<const char *, const char *>> needed; // boxes a save asks for
};

// The editor's name in a failure's text, in place of the struct's bytes.
void PrintTo(const Editor &e, std::ostream *os)
{
    *os << e.form;
}

const std::vector<std::pair<const char *, const char *>> kPlantNeeds = {{"txtFabbricante", "Caldaie Umbre"},
                                                                        {"txtCognomeResp", "Rossi"}};

const Editor kEditors[] = {
    {"frmAnagrafica",
     "imgClienti",
     nullptr,
     "Clienti.pro",
     2935,
     1429,
     {{"txtCognome", "Rossi"}, {"txtNome", "Mario"}}},
    {"frmTipo1", "imgImpianti", "btnTipo1", "Gruppi_Termici.pro", 2323, 817, kPlantNeeds},
    {"frmTipo2", "imgImpianti", "btnTipo2", "Gruppi_Frigo.pro", 2301, 795, kPlantNeeds},
    {"frmTipo3", "imgImpianti", "btnTipo3", "Scambiatori.pro", 2312, 806, kPlantNeeds},
    {"frmTipo4", "imgImpianti", "btnTipo4", "Cogeneratori.pro", 2316, 810, kPlantNeeds},
    {"frmMagazzino", "imgMagazzino", nullptr, "Magazzino.pro", 4950, 2942, {{"txtCodice", "CALD-01"}}},
};

// Offsets within the attachment block.
const int kFile01 = 0;
const int kDesc01 = 753;

const QString kPolish = QStringLiteral("\u0141\u00F3d\u017A\u2192"); // "Łódź→": Ł, ź and → have no Windows-1252 byte
const QByteArray kPolishStored = QByteArray("?\xF3"
                                            "d??");

class AttachmentsJourney : public ProgramTest<::testing::TestWithParam<Editor>>
{
protected:
    void SetUp() override { startLoggedIn(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9))); }

    QWidget *openEditor()
    {
        const Editor &e = GetParam();
        click(form("frmAvvio"), QLatin1String(e.menuImage));
        if (e.menuButton)
            click(form("frmMenuImpianti"), QLatin1String(e.menuButton));
        QWidget *editor = form(e.form);
        EXPECT_TRUE(editor->isVisible());
        return editor;
    }

    // The attachments dialog opened from the editor's image, edited by inside, then "Applica e chiudi".
    void attach(QWidget *editor, const std::function<void(QDialog &)> &inside)
    {
        const auto opened = withDialog([&] { click(editor, QStringLiteral("cmdFile")); },
                                       [&](QDialog &d) {
                                           inside(d);
                                           click(&d, QStringLiteral("btnApplica"));
                                       });
        EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmAllegaCartella")});
    }

    QByteArray archive() const { return folder.read(QLatin1String(GetParam().archive)); }

    // The stored field of the first card at offset within the attachment block: its length byte and its bytes.
    QByteArray stored(int offset) const
    {
        const QByteArray bytes = archive();
        const int at = GetParam().attachments + offset;
        if (bytes.size() < GetParam().recordSize)
            return {};
        return bytes.mid(at, 1 + quint8(bytes[at]));
    }

    // Salva, expecting the stored-as-"?" notice when warned, then the save's own message. While the notice is up the
    // archive still holds what it held before the save.
    void save(QWidget *editor, bool warned, const QString &savedMessage)
    {
        const QByteArray before = archive();
        QByteArray whileNotice;
        svc.setWhileShown([&](const test::Call &call) {
            if (call.kind == test::Kind::Message)
                whileNotice = archive();
        });
        svc.clearCalls();
        if (warned)
            svc.expectMessage(msg::kCaratteriNonArchiviabili);
        svc.expectNotice(savedMessage);
        click(editor, QStringLiteral("cmdSalva"));
        svc.setWhileShown({});
        EXPECT_EQ(svc.texts(test::Kind::Message).size(), warned ? 1 : 0);
        if (warned)
            EXPECT_EQ(whileNotice, before) << "the notice came after the save";
    }
};

TEST_P(AttachmentsJourney, AnAttachmentTheArchiveCannotHoldIsStoredAsQuestionMarksAfterOneNotice)
{
    QWidget *editor = openEditor();
    for (const auto &[box, typed] : GetParam().needed)
        type(editor, QLatin1String(box), QLatin1String(typed));

    // A plain description is stored as it is, with no notice.
    attach(editor, [](QDialog &d) { type(&d, QStringLiteral("txtDesc01"), QStringLiteral("Schema impianto")); });
    save(editor, false, msg::kSchedaInserita);
    EXPECT_EQ(stored(kDesc01), QByteArray("\x0F"
                                          "Schema impianto"));

    // The steps: "Łódź→" typed as the first description, "Applica e chiudi", then Salva.
    attach(editor, [](QDialog &d) { retype(&d, QStringLiteral("txtDesc01"), kPolish); });
    EXPECT_EQ(shown(editor, QStringLiteral("lblDesc01")), kPolish);
    save(editor, true, msg::kSchedaSalvata);
    EXPECT_EQ(stored(kDesc01), QByteArray("\x05") + kPolishStored);
    // The card now holds what was stored, so saving it again has nothing more to say.
    EXPECT_EQ(shown(editor, QStringLiteral("lblDesc01")), QString::fromLatin1(kPolishStored));
    save(editor, false, msg::kSchedaSalvata);

    // A path chosen through "Sfoglia...": the dialog tells on "Applica e chiudi" what becomes of the file's link,
    // and the save still says that the card is stored with "?".
    const QString path = QStringLiteral("/dati/") + kPolish + QStringLiteral(".pdf");
    allegati::Slots chosen;
    chosen.file[0] = path;
    svc.expectOpenFile(path);
    svc.expectWarning(*allegati::avvisoPercorsi(chosen));
    attach(editor, [](QDialog &d) { click(&d, QStringLiteral("btnSfoglia01")); });
    EXPECT_EQ(shown(editor, QStringLiteral("lblFile01")), path);
    save(editor, true, msg::kSchedaSalvata);
    EXPECT_EQ(stored(kFile01), QByteArray("\x0F/dati/") + kPolishStored + QByteArray(".pdf"));
    EXPECT_EQ(stored(kDesc01), QByteArray("\x05") + kPolishStored);
    EXPECT_EQ(archive().size(), GetParam().recordSize);
}

INSTANTIATE_TEST_SUITE_P(EveryEditorWithAttachments, AttachmentsJourney, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<Editor> &info) {
                             return std::string(info.param.form + 3); // "Anagrafica", "Tipo1" ... "Magazzino"
                         });

} // namespace
