#pragma once
#include <QStringList>

const QStringList &ElencoProvince();          // the 112 province codes, in the combo order
const QStringList &ElencoTipologieImpianto(); // the 7 plant types
