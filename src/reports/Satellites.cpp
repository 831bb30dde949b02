#include "reports/Satellites.h"
#include <QDialog>

namespace reports {
QDialog *newTrovaAllegato(int, QWidget *owner)
{
    return new QDialog(owner);
}
QDialog *newExpAllegati(int, QWidget *owner)
{
    return new QDialog(owner);
}
QDialog *newStampaAllegato(int, QWidget *owner)
{
    return new QDialog(owner);
}
} // namespace reports
