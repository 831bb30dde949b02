#pragma once
// The three document kinds (quote, receipt, invoice): one editor design, one record layout, and a row of
// this table per kind with every value that differs between them.
#include "common/Record.h"
#include <QList>
#include <QPair>
#include <QString>

namespace documents {

enum class TTipoDocumento { Preventivo, Ricevuta, Fattura };

struct DocumentKind {
    TTipoDocumento tipo;
    QString editorClass;     // "TfrmFatture"
    QString editorName;      // "frmFatture": the start-up instance the dialogs write into
    QString extension;       // ".fat"
    QString settingsSection; // "Numerazione Fatture"
    QString callerTag;       // "fatture"
    QString articlePrefix;   // "fat_art_": + the line number with two digits
    QString numberingCaption;

    QString caption;           // " Orvantis Pro - Emissione Fatture"
    QString titlePicture;      // the year panel's title picture, ":/shell/documenti/fatture.svg"
    QString yearCaptionPrefix; // caption + " anno "
    QString numberCaption;     // titNumFatt: "FATTURA N."
    QString totalCaption;      // titTotFattura: "TOTALE FATTURA:"
    QString flagCaption;       // chkSaldata: "Saldata" / "In sospeso"
    QString numberWarning;     // save with no number
    QString dateWarning;       // save with no date

    QString finderClass;
    QString openListClass;
    QString exportClass;
    QString printClass;
    QString monthlyClass; // the three summaries and the quote import: empty for quotes
    QString quarterlyClass;
    QString annualClass;
    QString importClass;

    QList<QPair<QString, QString>> hints; // the hints that name the kind, by control
};

const DocumentKind &documentKind(TTipoDocumento tipo);
const DocumentKind *documentKindByTag(const QString &callerTag); // exact after trimming; nullptr if unknown

// TSchedaDocumento, 4836 bytes; every offset of the layout is checked when the table is first built.
const RecordTable &schedaDocumento();

// The control that shows a field: the plant data are hidden labels "mem" + name, flags "chk" + name,
// everything else "txt" + name.
QString controlName(const FieldInfo &field);
bool isPlantField(const QString &fieldName);

// Line controls and fields: lineName("txtQuant", 7) is "txtQuant07".
QString lineName(const QString &prefix, int line);
QString articleTag(const DocumentKind &kind, int line); // "ric_art_07"

constexpr int kLines = 30;
constexpr int kLinesPerPage = 5;

// folder + "/" + year + extension
QString archivePath(const QString &folder, const DocumentKind &kind, const QString &year);

} // namespace documents
