// The scanner's settings box (colour mode, resolution and area, as the device offers them) and
// the progress box with its Cancel button, in Qt.

#include "platform/forms/qt_scan_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

#include <cmath>

namespace forms {
namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

// A number of a list: a box of its values; of a range: a spin box in its steps.
class NumberField {
public:
    // The list wins when a number has both choices and a range. The parent owns whichever widget
    // is made, so a NumberField must not be used after its parent is gone.
    NumberField(const ScanNumber& number, const QString& suffix, QWidget* parent)
    {
        if (!number.choices.empty()) {
            list_ = new QComboBox(parent);
            for (const double value : number.choices)
                list_->addItem(QString::number(value) + suffix, value);
            // findData gives -1 when the current value is not among the choices; the first choice
            // is then selected, so value() has an entry to read.
            const int offered = list_->findData(number.value);
            list_->setCurrentIndex(offered >= 0 ? offered : 0);
            return;
        }
        spin_ = new QDoubleSpinBox(parent);
        // Whole steps, or a span so wide that tenths mean nothing to the operator.
        const bool whole = (number.step >= 1 && std::floor(number.step) == number.step) ||
                           (number.step == 0 && number.max - number.min >= 100);
        // The order counts: a spin box rounds to its decimals and clamps to its range, which
        // starts out as 0 to 99.99, so a value of 300 set before the range would be cut down. For
        // example, step 0 over 0 to 216 gives whole numbers in steps of 1; step 0 over 0 to 8
        // gives tenths in steps of 0.5.
        spin_->setDecimals(whole ? 0 : 1);
        spin_->setRange(number.min, number.max);
        spin_->setSingleStep(number.step > 0 ? number.step : (whole ? 1 : 0.5));
        spin_->setSuffix(suffix);
        spin_->setValue(number.value);
    }
    QWidget* widget() const { return list_ ? static_cast<QWidget*>(list_) : spin_; }
    double value() const { return list_ ? list_->currentData().toDouble() : spin_->value(); }

private:
    QComboBox* list_ = nullptr;
    QDoubleSpinBox* spin_ = nullptr;
};

class QtProgress : public ProgressBox {
public:
    // Minimum and maximum both 0 make a busy bar without a percentage.
    explicit QtProgress(const ProgressRequest& request) : dialog_(toQt(request.text), QStringLiteral("Cancel"), 0, 0)
    {
        dialog_.setWindowTitle(toQt(request.title));
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(0);
        dialog_.show();
    }
    // Polling is also what keeps the box alive: the caller must ask regularly, or Cancel is not
    // noticed and the box does not repaint. A call spends about 20 ms at most on events and does
    // not wait when none are pending.
    bool cancelled() override
    {
        // Only the box takes input meanwhile: the window behind it is modal-blocked.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

// Controls are made only for what the request offers, and are read after exec() while dialog,
// their parent, still exists. An empty result means the operator cancelled or closed the box.
std::optional<ScanSettingsChoice> ShowQtScanSettings(const ScanSettingsRequest& request)
{
    QDialog dialog;
    dialog.setWindowTitle(toQt(request.title));
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(toQt(request.device), &dialog));
    QComboBox* modes = nullptr;
    if (!request.modes.empty()) {
        modes = new QComboBox(&dialog);
        for (const std::string& mode : request.modes)
            modes->addItem(toQt(mode));
        // A mode missing from the list leaves the first entry selected, as the box is not
        // editable.
        modes->setCurrentText(toQt(request.mode));
        form->addRow(QStringLiteral("Colour mode:"), modes);
    }
    std::optional<NumberField> resolution;
    if (request.resolution.offered) {
        resolution.emplace(request.resolution, QStringLiteral(" dpi"), &dialog);
        form->addRow(QStringLiteral("Resolution:"), resolution->widget());
    }
    const QString unit = QLatin1Char(' ') + toQt(request.areaUnit);
    // number refers into request, so nothing is copied; field stays empty for a side that is not
    // offered.
    struct Side {
        const ScanNumber& number;
        const char* label = "";
        std::optional<NumberField> field;
    };
    Side sides[] = {{request.left, "Left:", {}},
                    {request.top, "Top:", {}},
                    {request.right, "Right:", {}},
                    {request.bottom, "Bottom:", {}}};
    for (Side& side : sides) {
        if (!side.number.offered)
            continue;
        side.field.emplace(side.number, unit, &dialog);
        form->addRow(QString::fromLatin1(side.label), side.field->widget());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    buttons->addButton(QStringLiteral("Scan"), QDialogButtonBox::AcceptRole)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Starts from the request's values, so a setting without a control comes back as it came in.
    ScanSettingsChoice choice{request.mode,      request.resolution.value, request.left.value,
                              request.top.value, request.right.value,      request.bottom.value};
    if (modes)
        choice.mode = modes->currentText().toStdString();
    if (resolution)
        choice.resolution = resolution->value();
    // Same order as sides, since the loop pairs them by index: the field in sides[2] lands in
    // choice.right.
    double* values[] = {&choice.left, &choice.top, &choice.right, &choice.bottom};
    for (std::size_t i = 0; i < 4; ++i)
        if (sides[i].field)
            *values[i] = sides[i].field->value();
    return choice;
}

std::unique_ptr<ProgressBox> OpenQtProgressBox(const ProgressRequest& request)
{
    return std::make_unique<QtProgress>(request);
}

} // namespace forms
