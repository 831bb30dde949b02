#pragma once
#include <QString>

// The program folder: every archive, settings and export file lives here. It is the folder of the
// executable; tests point it at a temporary folder.
QString programFolder();
void setProgramFolder(const QString &folder); // empty: back to the executable's folder
// folder + "/" + name
QString programFile(const QString &name);
