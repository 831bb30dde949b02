#include "common/Placeholder.h"
#include "common/Catalogs.h"
#include "common/FormatSettings.h"
#include "common/Text.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace placeholder {

Spec dialogSpec(const QString &className, const QString &caption)
{
    Spec spec;
    spec.className = className;
    // The global name drops the first letter of the class name: "TfrmMagazzino" gives
    // "frmMagazzino".
    spec.globalName = className.mid(1);
    spec.caption = caption;
    spec.exitControl = QStringLiteral("btnChiudi");
    spec.memory = true;
    return spec;
}

Spec moduleSpec(const QString &className, const QString &caption, const QString &exitControl)
{
    Spec spec;
    spec.className = className;
    spec.globalName = className.mid(1);
    spec.caption = caption;
    spec.exitControl = exitControl;
    return spec;
}

QString notAvailableText()
{
    return QStringLiteral("Funzione non ancora disponibile.");
}

QList<Field> documentCustomerBlock()
{
    QList<Field> fields{
        {QStringLiteral("txtCliente"), QStringLiteral("Cliente:")},
        {QStringLiteral("txtViaCliente"), QStringLiteral("Indirizzo:")},
        {QStringLiteral("txtCapCliente"), QStringLiteral("CAP:")},
        {QStringLiteral("txtCittaCliente"), QStringLiteral("Città:")},
        {QStringLiteral("txtProvCliente"), QStringLiteral("Prov.:"), Field::Combo},
        {QStringLiteral("txtCodFiscCliente"), QStringLiteral("Codice fiscale:")},
        {QStringLiteral("txtIvaCliente"), QStringLiteral("Partita IVA:")},
        {QStringLiteral("txtCodFiscDitta"), QStringLiteral("Codice fiscale Ditta:")},
        {QStringLiteral("txtIvaDitta"), QStringLiteral("Partita IVA Ditta:")},
    };
    // The plant data live in hidden labels: they carry names that other forms can read and write,
    // but they take no cell in the grid.
    for (const char *name :
         {"memImpianto", "memCatasto", "memMatricola", "memFabbricante", "memModello", "memPotenzaMax"})
        fields.append({QLatin1String(name), {}, Field::Hidden});
    return fields;
}

namespace {

const QString headingStyle = QStringLiteral("color: #1f4e79;");
const QString crimson = QStringLiteral("color: #dc143c;");

void runAction(QWidget *form, const Action &action)
{
    // Each action that reads the form goes through this: the named control's text, trimmed.
    const auto trimmed = [form](const QString &name) { return text::trim(forms::controlText(form, name)); };
    switch (action.type) {
    case Action::FindCustomer:
        forms::openDialog(QStringLiteral("TfrmTrovaClienti"), form, action.target);
        break;
    case Action::Attachments:
        forms::openDialog(QStringLiteral("TfrmAllegaCartella"), form, action.target, [&](QDialog &dialog) {
            // The three slots pair by number: the form's lblFile01 and lblDesc01 fill the dialog's
            // txtFile01 and txtDesc01, and so on up to 03.
            for (const char *slot : {"01", "02", "03"}) {
                const QString n = QLatin1String(slot);
                forms::setControlText(&dialog, QStringLiteral("txtFile") + n, trimmed(QStringLiteral("lblFile") + n));
                forms::setControlText(&dialog, QStringLiteral("txtDesc") + n, trimmed(QStringLiteral("lblDesc") + n));
            }
        });
        break;
    case Action::CheckTaxCode: {
        // A code made of digits only is a VAT number, checked as such.
        const QString code = trimmed(action.target);
        // An empty code skips IsStrANumber and opens the tax-code dialog with an empty field.
        const bool vat = !code.isEmpty() && IsStrANumber(code);
        forms::openDialog(vat ? QStringLiteral("TfrmPartitaIva") : QStringLiteral("TfrmCodFisc"), form, {},
                          [&](QDialog &dialog) {
                              forms::setControlText(
                                  &dialog, vat ? QStringLiteral("txtPartitaIva") : QStringLiteral("txtCodFisc"), code);
                          });
        break;
    }
    case Action::CheckVat: {
        const QString number = trimmed(action.target);
        forms::openDialog(QStringLiteral("TfrmPartitaIva"), form, {}, [&](QDialog &dialog) {
            forms::setControlText(&dialog, QStringLiteral("txtPartitaIva"), number);
        });
        break;
    }
    case Action::NextForm:
        // The choice stays in lblMemory for FormClose. closeEvent runs FormClose as the menu
        // closes, and it matches the trimmed text against the Spec's nextForms.
        forms::setControlText(form, QStringLiteral("lblMemory"), action.target);
        form->close();
        break;
    case Action::OpenDialog:
        forms::openDialog(action.target, form);
        break;
    }
}

QWidget *fieldWidget(QWidget *parent, const Field &field)
{
    switch (field.type) {
    case Field::Edit:
        return new QLineEdit(parent);
    case Field::Combo: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(ElencoProvince());
        // No province is preselected, so the editable box starts blank.
        combo->setCurrentIndex(-1);
        return combo;
    }
    case Field::Check:
        return new QCheckBox(field.caption, parent);
    case Field::Hidden:
        break;
    }
    // Hidden fields, and any type without its own case, become hidden labels that exist only to
    // hold a name and a text.
    auto *label = new QLabel(parent);
    label->hide();
    return label;
}

// The page of a placeholder: heading, notice, the controls other forms read and write, the buttons.
// Returns the button that closes the form.
QPushButton *buildPage(QWidget *form, const Spec &spec, QVBoxLayout *content)
{
    // Without a heading of its own the form shows its window caption, without the program's name.
    QString heading = spec.title;
    if (heading.isEmpty()) {
        heading = text::trim(spec.caption);
        // Trimming first lets the prefix match even when the caption starts with blanks; a caption
        // without the prefix stays whole.
        heading.remove(QStringLiteral("Orvantis Pro - "));
    }
    auto *title = new QLabel(heading, form);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    title->setStyleSheet(headingStyle);
    title->setWordWrap(true);
    content->addWidget(title);

    auto *notice = new QLabel(notAvailableText(), form);
    notice->setObjectName(QStringLiteral("lblAvviso"));
    notice->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
    notice->setStyleSheet(crimson);
    content->addWidget(notice);
    auto *detail = new QLabel(QStringLiteral("Questa sezione del programma sarà disponibile in un prossimo "
                                             "aggiornamento."),
                              form);
    detail->setObjectName(QStringLiteral("lblDettaglio"));
    detail->setStyleSheet(QStringLiteral("color: #5b6b7b;"));
    detail->setWordWrap(true);
    content->addWidget(detail);

    // Handed to the page only when it holds a control: a form without fields frees it here.
    auto grid = std::make_unique<QGridLayout>();
    grid->setHorizontalSpacing(10);
    int cell = 0;
    for (const Field &field : spec.fields) {
        QWidget *widget = fieldWidget(form, field);
        // The name is set before the Hidden check, so hidden controls can be found by name too.
        widget->setObjectName(field.name);
        if (field.type == Field::Hidden)
            continue;
        // Two fields per row, each taking a caption column and a control column: cell 3 gives row
        // 1, with its caption in column 2 and its control in column 3.
        const int row = cell / 2;
        const int column = (cell % 2) * 2;
        if (field.type == Field::Check) {
            // A check box shows its own caption, so its caption column stays empty.
            grid->addWidget(widget, row, column + 1);
        } else {
            grid->addWidget(new QLabel(field.caption, form), row, column, Qt::AlignRight);
            grid->addWidget(widget, row, column + 1);
        }
        ++cell;
    }
    if (cell > 0) {
        // Only the control columns 1 and 3 stretch; the caption columns keep their natural width.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        content->addSpacing(8);
        content->addLayout(grid.release());
    }
    if (spec.memory || qobject_cast<QDialog *>(form)) {
        // It is kept out of every layout and stays hidden: it only holds text, which the NextForm
        // action writes and FormClose reads.
        auto *memory = new QLabel(spec.memoryDesign, form);
        memory->setObjectName(QStringLiteral("lblMemory"));
        memory->hide();
    }

    auto *buttons = new QHBoxLayout;
    for (const Action &action : spec.actions) {
        auto *button = new QPushButton(action.caption, form);
        button->setObjectName(action.control);
        // The action is captured by value, so the button keeps working after the Spec it came from
        // is gone.
        QObject::connect(button, &QPushButton::clicked, form, [form, action] { runAction(form, action); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    const bool dialog = qobject_cast<QDialog *>(form) != nullptr;
    // Dialogs get "Chiudi" and module forms get "Esci"; the caller connects the click, not
    // buildPage.
    auto *exit = new QPushButton(dialog ? QStringLiteral("Chiudi") : QStringLiteral("Esci"), form);
    exit->setObjectName(spec.exitControl);
    // Not an auto-default button, so it stays out of the dialog's default-button handling of the
    // Enter key.
    exit->setAutoDefault(false);
    buttons->addWidget(exit);
    content->addSpacing(12);
    content->addLayout(buttons);
    return exit;
}

} // namespace

ModuleForm::ModuleForm(const Spec &spec, QWidget *parent) : QWidget(parent), spec_(spec)
{
    setObjectName(spec.globalName);
    setWindowTitle(spec.caption);
    setWindowState(Qt::WindowMaximized);
    setAttribute(Qt::WA_StyledBackground);
    // The gradient is keyed to the form's own object name so it does not spread to its children;
    // the card gets the white rounded panel.
    setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe8f2, "
                                 "stop:1 #c3d3e4); } #panContenuto { background: #fbfcfe; border: 1px solid #b4c6da; "
                                 "border-radius: 16px; }")
                      .arg(spec.globalName));
    auto *outer = new QVBoxLayout(this);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("panContenuto"));
    // The width is held between 720 and 900 pixels, and the card is centred horizontally below.
    card->setMinimumWidth(720);
    card->setMaximumWidth(900);
    auto *content = new QVBoxLayout(card);
    content->setContentsMargins(28, 24, 28, 24);
    QPushButton *exit = buildPage(this, spec, content);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    // Stretch 1 above and stretch 2 below put a third of the spare height over the card and two
    // thirds under it.
    outer->addStretch(1);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(2);
    // FormCreate runs once the page exists and applies the format settings unless the Spec turns
    // them off.
    FormCreate();
}

void ModuleForm::FormCreate()
{
    if (spec_.setsFormats)
        formatsettings::apply();
}

void ModuleForm::FormClose()
{
    // Without nextForms the form goes back to the start menu, frmAvvio.
    QString target = QStringLiteral("frmAvvio");
    if (!spec_.nextForms.isEmpty()) {
        const QString tag = text::trim(forms::controlText(this, QStringLiteral("lblMemory")));
        target.clear();
        // The loop has no break, so when several pairs share a value the last one wins. With no
        // match the target stays empty and the menu only hides itself. Example: lblMemory " 2 "
        // trims to "2" and picks the form paired with "2".
        for (const auto &[value, form] : spec_.nextForms) {
            if (value == tag)
                target = form;
        }
    }
    if (target.isEmpty())
        hide();
    else
        forms::showModule(target, this);
}

void ModuleForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    // The close is always accepted: FormClose decides only what shows next, never whether this
    // form closes.
    event->accept();
}

DialogForm::DialogForm(const Spec &spec, QWidget *owner) : QDialog(owner), spec_(spec)
{
    setObjectName(spec.globalName);
    setWindowTitle(spec.caption);
    // Under CustomizeWindowHint only the title hint is set, so the title bar shows no system
    // buttons and the exit button is how the dialog closes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *content = new QVBoxLayout(this);
    content->setContentsMargins(24, 20, 24, 20);
    QPushButton *exit = buildPage(this, spec, content);
    connect(exit, &QPushButton::clicked, this, &DialogForm::btnChiudiClick);
    setMinimumWidth(460);
    FormCreate();
}

void DialogForm::FormCreate()
{
    if (spec_.setsFormats)
        formatsettings::apply();
}

void DialogForm::btnChiudiClick()
{
    close();
}

} // namespace placeholder
