#pragma once
// Dialogs write their results into a caller's controls: a list of (form, control, value) that the
// form side applies by object name. An unknown form or control is skipped, never an error.
#include <QString>
#include <QVariant>
#include <vector>

struct Transfer {
    QString form;    // the global name of the start-up instance, e.g. "frmFatture"
    QString control; // the control's object name, e.g. "txtCliente"
    QVariant value;  // QString for edits, labels and combos; bool for check boxes
};
using Transfers = std::vector<Transfer>;
