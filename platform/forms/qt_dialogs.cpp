/*
 * Answers the program's dialog requests with Qt's widget dialogs. Requests carry classic values
 * (button codes, flags, twips, filter strings, packed colours), which the helpers at the top turn
 * into Qt's terms; answers are turned back the same way. The dialogs built here run inside the
 * call and give std::nullopt when the operator backs out, except the message box, which gives an
 * answer in any case. Help differs: it starts a process, returns at once and reports a failure
 * later, from signal handlers.
 */
#include "platform/forms/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "platform/forms/dialogs.h"
#include "platform/forms/qt_scan_dialogs.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/system.h"

namespace forms {

namespace {

// An inch has 1440 twips, and 1440 / 96 = 15.
constexpr float kTwipsPerPixel = 15.0f; // Qt's device-independent pixel is the 96 dpi pixel

QString toQt(const std::string& text) { return QString::fromStdString(text); }

// Hides the font dialog's size column: the edit that takes only numbers, its label, and the list
// whose entries are numbers.
void hideSizeChoice(QFontDialog& dialog)
{
    // The widgets are recognised by what they do, as the dialog offers no access to them. The
    // validator marks the size edit, and the buddy link leads from that edit to its label.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (edit->validator() == nullptr)
            continue;
        edit->hide();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == edit)
                label->hide();
    }
    // The first entry decides: toInt sets number only if the whole text is a number, so "8" hides
    // the list while a font or style name keeps it. An empty list has no first entry and is
    // skipped.
    for (QListView* list : dialog.findChildren<QListView*>()) {
        if (list->model() == nullptr || list->model()->rowCount() == 0)
            continue;
        bool number = false;
        list->model()->index(0, 0).data().toString().toInt(&number);
        if (number)
            list->hide();
    }
}

// The program joins lines with CR LF or a lone CR; Qt's boxes break lines at LF only.
QString displayText(const std::string& text)
{
    QString s = toQt(text);
    // The pair goes first: replacing lone CRs first would turn each CR LF into two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QMessageBox::Icon iconOf(int buttons)
{
    // These bits hold one number, not separate flags, so the whole field is compared:
    // vbExclamation (48) contains the bits of vbCritical (16) and vbQuestion (32). Buttons and
    // default are coded in other bits; vbYesNo + vbQuestion is 36, and 36 & 0x70 leaves 32.
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton standardButtonOf(int answer)
{
    // Used in both directions: to add the buttons and, by comparison, to find which answer a
    // clicked button stands for.
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

// Each pattern spelled with both letter cases, because Qt's file dialog matches case-sensitively here.
QString caseFoldedPatterns(const QString& patterns)
{
    QStringList folded;
    // Patterns arrive separated by semicolons and leave separated by spaces, as Qt wants them:
    // "*.bmp;*.jpg" becomes "*.[bB][mM][pP] *.[jJ][pP][gG]".
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString f;
        for (const QChar c : pattern) {
            // Digits, dots, wildcards and letters without two cases pass through unchanged.
            if (c.isLetter() && c.toLower() != c.toUpper())
                f += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
            else
                f += c;
        }
        folded << f;
    }
    return folded.join(QLatin1Char(' '));
}

QStringList nameFiltersOf(const std::string& filter)
{
    // Keeps the order of ParseFilter, which is what lets a position in this list serve as the
    // filter index.
    QStringList filters;
    for (const FilterEntry& entry : ParseFilter(filter))
        filters << toQt(entry.description) + QStringLiteral(" (") + caseFoldedPatterns(toQt(entry.patterns)) +
                       QLatin1Char(')');
    return filters;
}

// The filter the operator left chosen, 1 for the first pair. With the details hidden Qt reports the
// description alone, so both forms are recognised.
int chosenFilterIndex(const QString& selected, const FileDialogRequest& request)
{
    // Both lists come from the same filter string, so entry i of one belongs to entry i of the
    // other; a match on the third pair returns 3. If nothing matches, the index from the request
    // is handed back.
    const QStringList filters = nameFiltersOf(request.filter);
    const std::vector<FilterEntry> entries = ParseFilter(request.filter);
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (selected == filters[i] || selected == toQt(entries[static_cast<std::size_t>(i)].description))
            return static_cast<int>(i) + 1;
    return request.filterIndex;
}

QColor toQColor(Colour colour)
{
    // Red sits in the lowest byte: 0xFF8000 is red 0, green 128, blue 255. fromQColor is the
    // inverse and leaves the top byte 0.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

Colour fromQColor(const QColor& colour)
{
    return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
           (static_cast<Colour>(colour.blue()) << 16);
}

class QtDialogs : public DialogService {
public:
    int messageBox(const MessageBoxRequest& request) override
    {
        QMessageBox box(iconOf(request.buttons), toQt(request.title), displayText(request.prompt));
        // Without this Qt may take a prompt that contains tags for rich text and hide part of it.
        box.setTextFormat(Qt::PlainText);
        const int count = MessageBoxButtonCount(request.buttons);
        for (int i = 0; i < count; ++i)
            box.addButton(standardButtonOf(MessageBoxAnswer(request.buttons, i)));
        box.setDefaultButton(standardButtonOf(MessageBoxDefaultAnswer(request.buttons)));
        box.exec();
        // With no button clicked this is NoButton, and the search below falls through to the
        // closing rules.
        const auto clicked = box.standardButton(box.clickedButton());
        for (int i = 0; i < count; ++i)
            if (standardButtonOf(MessageBoxAnswer(request.buttons, i)) == clicked)
                return MessageBoxAnswer(request.buttons, i);
        // Closed without a button: the box's way out, Cancel where it has one.
        for (int i = 0; i < count; ++i)
            if (MessageBoxAnswer(request.buttons, i) == vbCancel)
                return vbCancel;
        // Reached for a box without Cancel, such as one with OK alone, where the answer is then
        // vbOK.
        return MessageBoxDefaultAnswer(request.buttons);
    }

    std::optional<std::string> inputBox(const InputBoxRequest& request) override
    {
        QInputDialog dialog;
        dialog.setWindowTitle(toQt(request.title));
        dialog.setLabelText(displayText(request.prompt));
        dialog.setTextValue(toQt(request.defaultText));
        // The position counts only if both coordinates are given; otherwise Qt places the box.
        // 1500 twips make 100 pixels.
        if (request.x && request.y)
            dialog.move(qRound(*request.x / kTwipsPerPixel), qRound(*request.y / kTwipsPerPixel));
        // Cancel gives nullopt, while OK on an empty field gives an empty string; callers can tell
        // the two apart.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue().toStdString();
    }

    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest& request) override
    {
        QFileDialog dialog(nullptr, toQt(request.dialogTitle), toQt(request.initDir));
        // Set before the other properties, as Qt asks for this option. The bracketed patterns and
        // hidden details are meant for Qt's own dialog.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails); // descriptions name their patterns already
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Only opening with the must-exist flag restricts the choice to existing files; in the
        // other cases a new name may be typed.
        if (!request.save && (request.flags & cdlOFNFileMustExist))
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting by default, so the question has to be switched off when the
        // flag is missing.
        if (request.save && !(request.flags & cdlOFNOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = nameFiltersOf(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // The request counts from 1 and the list from 0. Out-of-range values go to the nearest
            // end: with three filters, 0 selects the first and 9 the third.
            const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
            dialog.selectNameFilter(filters[index]);
        }
        if (!request.fileName.empty())
            dialog.selectFile(toQt(request.fileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return FileDialogAnswer{dialog.selectedFiles().front().toStdString(),
                                chosenFilterIndex(dialog.selectedNameFilter(), request)};
    }

    std::optional<Colour> colourDialog(const ColourDialogRequest& request) override
    {
        // Without "start from the given colour" the box opens on black, as the system box did.
        const bool fromGiven = (request.flags & cdlCCRGBInit) && !(request.colour & 0x80000000u);
        const QColor start = fromGiven ? toQColor(request.colour) : QColor(Qt::black);
        const QColor chosen = QColorDialog::getColor(start, nullptr, QString(), QColorDialog::DontUseNativeDialog);
        // Qt reports a cancelled dialog as an invalid colour.
        if (!chosen.isValid())
            return std::nullopt;
        return fromQColor(chosen);
    }

    std::optional<FontChoice> fontDialog(const FontDialogRequest& request) override
    {
        QFont start(toQt(request.font.name));
        // Qt accepts only sizes above 0; for anything else the font keeps its default size.
        if (request.font.size > 0)
            start.setPointSizeF(request.font.size);
        start.setBold(request.font.bold);
        start.setItalic(request.font.italic);
        start.setUnderline(request.font.underline);
        start.setStrikeOut(request.font.strikethru);
        QFontDialog dialog(start);
        // hideSizeChoice looks through child widgets, so it has to be Qt's own dialog that is
        // shown.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        if ((request.flags & cdlCFNoSizeSel) != 0)
            hideSizeChoice(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QFont chosen = dialog.selectedFont();
        return FontChoice{chosen.family().toStdString(),
                          static_cast<float>(chosen.pointSizeF()),
                          chosen.bold(),
                          chosen.italic(),
                          chosen.underline(),
                          chosen.strikeOut()};
    }

    std::optional<int> listDialog(const ListDialogRequest& request) override
    {
        QStringList items;
        for (const std::string& item : request.items)
            items << toQt(item);
        QInputDialog dialog;
        dialog.setWindowTitle(toQt(request.title));
        dialog.setLabelText(displayText(request.prompt));
        dialog.setComboBoxItems(items);
        dialog.setComboBoxEditable(false);
        // A preselection outside the list, such as -1, is ignored and the dialog keeps its own
        // starting item.
        if (request.selected >= 0 && request.selected < items.size())
            dialog.setTextValue(items[request.selected]);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The dialog returns the text, so it is looked up again to give the 0-based position.
        const qsizetype chosen = items.indexOf(dialog.textValue());
        if (chosen < 0)
            return std::nullopt;
        return static_cast<int>(chosen);
    }

    std::optional<ScanSettingsChoice> scanSettingsDialog(const ScanSettingsRequest& request) override
    {
        return ShowQtScanSettings(request);
    }

    std::unique_ptr<ProgressBox> progressBox(const ProgressRequest& request) override
    {
        return OpenQtProgressBox(request);
    }

    void help(const HelpRequest& request) override
    {
        // A help file named without a folder is looked for in the current folder.
        const QFileInfo file(toQt(request.helpFile));
        const QString path = file.absoluteFilePath();
        // Also false for a folder, so the opener is started only for a file that exists.
        if (!file.isFile()) {
            tell(QStringLiteral("The help file %1 is not there.").arg(path));
            return;
        }
        // The desktop's opener only says whether it found a viewer when it ends, so the operator is told
        // then; a viewer it runs in the foreground keeps it going, which is fine.
        auto* opener = new QProcess;
        QObject::connect(
            opener, &QProcess::finished, opener, [opener, path](int exitCode, QProcess::ExitStatus status) {
                opener->deleteLater();
                if (status == QProcess::NormalExit && exitCode == 0)
                    return;
                // What is missing is a program to show the page, not the page: say which.
                if (status == QProcess::NormalExit && exitCode == kOpenerFoundNoViewer)
                    tell(QStringLiteral("Cannot show the help page %1: no web browser or other viewer of HTML pages is "
                                        "set up for xdg-open, the desktop's opener.")
                             .arg(path));
                else
                    tell(QStringLiteral(
                             "Cannot show the help page %1: xdg-open, the desktop's opener, failed (exit code %2).")
                             .arg(path)
                             .arg(exitCode));
            });
        QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, path](QProcess::ProcessError error) {
            // A crash or other error after the start is left to the finished handler; handling it
            // here too would report it twice.
            if (error != QProcess::FailedToStart)
                return;
            opener->deleteLater();
            tell(QStringLiteral("Cannot show the help page %1: xdg-open, the desktop's opener, is not installed.")
                     .arg(path));
        });
        // Started after both handlers are connected, so an early failure is not missed. The path
        // is passed as one argument without a shell, so spaces in it do no harm.
        opener->start(QStringLiteral("xdg-open"), {path});
    }

private:
    static constexpr int kOpenerFoundNoViewer = 3; // xdg-open: "a required tool could not be found"

    // Static, so the handlers need not capture the service and still work if it is gone when the
    // opener ends.
    static void tell(const QString& message) { QMessageBox::warning(nullptr, toQt(App::Title()), message); }
};

} // namespace

std::unique_ptr<DialogService> MakeQtDialogService() { return std::make_unique<QtDialogs>(); }

std::unique_ptr<DialogService> MakeDefaultDialogService()
{
    // Widgets need a QApplication, and on the offscreen platform nobody could answer a dialog, so
    // both cases get the scripted service. The choice is made at the time of the call: the
    // application object has to exist by then for the Qt dialogs to be picked.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::make_unique<ScriptedDialogs>();
    return MakeQtDialogService();
}

} // namespace forms
