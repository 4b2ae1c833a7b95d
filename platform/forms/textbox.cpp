/*
 * Runs a text box on one of two Qt editors, QLineEdit for a single line or QPlainTextEdit for
 * several, chosen once at construction. The kept text, not the editor's, is the master copy: calls
 * from code go through setText, which stores, shows and raises Change, while the operator's edits
 * come back through userEdited. The selection lives only in the editor, and multi-line positions
 * are converted whenever it is read or set. Text and selection are written with the editor's
 * signals blocked, so they are not taken for the operator's edits.
 */
#include "platform/forms/textbox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

#include "platform/forms/control_impl.h"

namespace forms {

namespace detail {

namespace {
// Reads the definition directly because the constructor must pick the editor before applyProperty
// can run on the object. The first entry named MultiLine decides; without one the box is
// single-line.
bool designMultiLine(const ControlDef& def)
{
    for (const Property& p : def.props)
        if (p.name == "MultiLine")
            return p.value.toBool();
    return false;
}
} // namespace

// The text is kept as the program sets it (CR LF line ends); a multi-line editor shows LF only,
// so positions are mapped between the two.
class TextBoxImpl : public ControlImpl {
public:
    TextBoxImpl(Control* container, const ControlDef& def)
        : ControlImpl(Kind::TextBox, container, def),
          multiLine(designMultiLine(def))
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        if (multiLine) {
            edit = new QPlainTextEdit;
            edit->setTabChangesFocus(true);
            // textChanged also fires for changes made from code, unlike QLineEdit's textEdited, so
            // writes of text to this editor have to block its signals.
            QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this] {
                const Entry entry;
                userEdited();
            });
            attachWidget(edit);
            // Qt delivers the mouse events of a scroll area to its viewport, so the viewport is
            // passed to watch too.
            watch(edit->viewport());
        } else {
            line = new QLineEdit;
            QObject::connect(line, &QLineEdit::textEdited, this, [this] {
                const Entry entry;
                userEdited();
            });
            attachWidget(line);
        }
        applyScrollBars();
    }

    const bool multiLine;
    QLineEdit* line = nullptr;
    QPlainTextEdit* edit = nullptr;
    QString text;     // as set, with CR LF
    std::string utf8; // the same, for Text()
    // Text() returns a reference to utf8, so both copies must change together; assign them only
    // through here.
    void store(const QString& next)
    {
        text = next;
        utf8 = toStdString(next);
    }
    // 0 means no limit. It is compared with the size of the kept text, so a CR LF uses up two.
    int maxLength = 0;
    int scrollBars = 0;
    bool locked = false;
    int alignment = 0;
    int borderStyle = 1;

    QString shownText() const
    {
        if (!multiLine)
            return text;
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return shown;
    }

    // Existing CR LF pairs are reduced to LF first; otherwise the second replace would turn them
    // into CR CR LF.
    QString fromShown(QString shown) const
    {
        if (!multiLine)
            return shown;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QChar('\n'), QStringLiteral("\r\n"));
        return shown;
    }

    // Counts the characters before pos, leaving out each CR that an LF follows. In "a\r\nb"
    // position 3, before the b, becomes 2; a lone CR still counts.
    int toShownPos(int pos) const
    {
        if (!multiLine)
            return pos;
        int shown = 0;
        for (int i = 0; i < pos && i < text.size(); ++i)
            if (!(text[i] == QChar('\r') && i + 1 < text.size() && text[i + 1] == QChar('\n')))
                ++shown;
        return shown;
    }

    // Walks the kept text until shownPos visible characters are passed. In "a\r\nb" 1 stays 1, in
    // front of the CR, and 2 becomes 3, behind the LF, so a converted position does not split a
    // pair. Positions past the end give the text's size.
    int fromShownPos(int shownPos) const
    {
        if (!multiLine)
            return shownPos;
        int shown = 0;
        int i = 0;
        for (; i < text.size() && shown < shownPos; ++i)
            if (!(text[i] == QChar('\r') && i + 1 < text.size() && text[i + 1] == QChar('\n')))
                ++shown;
        return i;
    }

    void showText()
    {
        const QString shown = shownText();
        if (line) {
            const QSignalBlocker block(line);
            line->setText(shown);
        } else {
            // Unblocked, setPlainText would run userEdited: a text set with a bare LF would come
            // back with CR LF, replace the kept one and raise Change a second time.
            const QSignalBlocker block(edit);
            edit->setPlainText(shown);
        }
    }

    // The limit is applied before the comparison, so a text that is equal once cut raises nothing
    // and leaves the selection alone. Storing comes first because showText and setSelection both
    // work from text; Change comes last, so a handler finds text, editor and caret already
    // updated.
    void setText(QString next)
    {
        if (maxLength > 0 && next.size() > maxLength)
            next.truncate(maxLength);
        if (next == text)
            return;
        store(next);
        showText();
        setSelection(static_cast<int>(text.size()), 0);
        raise(owner->Change);
    }

    // A press and release of the left button inside the box clicks it, as in the other kinds.
    void raiseClickOnRelease(QMouseEvent* e) override
    {
        // The position is relative to the widget that got the event, which for the multi-line
        // editor is the viewport.
        const QWidget* area = multiLine ? edit->viewport() : static_cast<QWidget*>(line);
        if (e->button() == Qt::LeftButton && area->rect().contains(e->position().toPoint()))
            raise(owner->Click);
    }

    void userEdited()
    {
        QString next = fromShown(line ? line->text() : edit->toPlainText());
        if (maxLength > 0 && next.size() > maxLength) {
            // The editor has no limit of its own: what the operator added beyond it is refused.
            const int caret = selStart();
            next.truncate(maxLength);
            store(next);
            showText();
            setSelection(std::min(caret, maxLength), 0);
            return;
        }
        // textChanged can also report a change of formatting alone, which must not raise Change.
        if (next == text)
            return;
        store(next);
        raise(owner->Change);
    }

    int selStart() const
    {
        // QLineEdit gives -1 as selectionStart without a selection, and its cursor may stand at
        // either end of one, so each case needs its own call.
        if (line)
            return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        return fromShownPos(edit->textCursor().selectionStart());
    }

    int selLength() const
    {
        if (line)
            return line->hasSelectedText() ? static_cast<int>(line->selectedText().size()) : 0;
        const QTextCursor c = edit->textCursor();
        // Both ends are converted separately because a selected line end is one character in the
        // editor but two in the kept text.
        return fromShownPos(c.selectionEnd()) - fromShownPos(c.selectionStart());
    }

    void setSelection(int start, int length)
    {
        const int size = static_cast<int>(text.size());
        // start is clamped first, as the room for length depends on it: in a text of 10, start 8
        // and length 5 select the last 2.
        start = std::clamp(start, 0, size);
        length = std::clamp(length, 0, size - start);
        if (line) {
            const QSignalBlocker block(line);
            if (length > 0)
                line->setSelection(start, length);
            else
                line->setCursorPosition(start);
        } else {
            const QSignalBlocker block(edit);
            QTextCursor c = edit->textCursor();
            // The first call moves anchor and caret together, the second only the caret, which
            // spans the selection.
            c.setPosition(toShownPos(start));
            c.setPosition(toShownPos(start + length), QTextCursor::KeepAnchor);
            edit->setTextCursor(c);
        }
    }

    void applyScrollBars()
    {
        if (!edit)
            return;
        // Values other than 1, 2 and 3 show no bar.
        const bool horizontal = scrollBars == 1 || scrollBars == 3;
        const bool vertical = scrollBars == 2 || scrollBars == 3;
        edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal bar a multi-line box wraps its lines.
        edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }

    // Goes through setText, so the length limit applies and a differing text raises Change.
    void applyCaption(const std::string& t) override { setText(toQString(t)); }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& box = static_cast<TextBox&>(*owner);
        // The editor cannot be swapped after construction, so this only reports whether the value
        // agrees with it.
        if (name == "MultiLine")
            return v.toBool() == multiLine;
        if (name == "MaxLength")
            box.setMaxLength(static_cast<int>(v.toInt()));
        else if (name == "ScrollBars")
            box.setScrollBars(static_cast<int>(v.toInt()));
        else if (name == "Locked")
            box.setLocked(v.toBool());
        else if (name == "Alignment")
            box.setAlignment(static_cast<int>(v.toInt()));
        else if (name == "BorderStyle")
            box.setBorderStyle(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        maxLength = 0;
        scrollBars = 0;
        locked = false;
        alignment = 0;
        borderStyle = 1;
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        // Stored and shown directly instead of through setText, so that emptying the box raises no
        // Change.
        store(QString());
        showText();
        ControlImpl::resetToDesign();
        // Repeated after the base class's reset so that the bars match what scrollBars holds by
        // then.
        applyScrollBars();
    }
};

// The cast holds because the TextBox constructor gives Control a TextBoxImpl.
TextBoxImpl& textImpl(const TextBox& t) { return static_cast<TextBoxImpl&>(t.impl()); }

const ControlRegistration registerTextBox(Kind::TextBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new TextBox(container, def));
});

} // namespace detail

TextBox::TextBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::TextBoxImpl>(container, def))
{}
TextBox::~TextBox() = default;

const std::string& TextBox::Text() const { return detail::textImpl(*this).utf8; }
void TextBox::setText(const std::string& text) { detail::textImpl(*this).setText(detail::toQString(text)); }
int TextBox::MaxLength() const { return detail::textImpl(*this).maxLength; }
// Text already longer than the new limit stays until the next edit or setText.
void TextBox::setMaxLength(int length)
{
    if (length < 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::textImpl(*this).maxLength = length;
}
bool TextBox::MultiLine() const { return detail::textImpl(*this).multiLine; }
int TextBox::ScrollBars() const { return detail::textImpl(*this).scrollBars; }
void TextBox::setScrollBars(int bars)
{
    detail::textImpl(*this).scrollBars = bars;
    detail::textImpl(*this).applyScrollBars();
}
bool TextBox::Locked() const { return detail::textImpl(*this).locked; }
// Read-only stops the operator's typing but still allows selecting, and setText from code keeps
// working.
void TextBox::setLocked(bool v)
{
    auto& impl = detail::textImpl(*this);
    impl.locked = v;
    if (impl.line)
        impl.line->setReadOnly(v);
    else
        impl.edit->setReadOnly(v);
}
int TextBox::Alignment() const { return detail::textImpl(*this).alignment; }
void TextBox::setAlignment(int alignment)
{
    auto& impl = detail::textImpl(*this);
    impl.alignment = alignment;
    // 1 is right, 2 centred, anything else left; a multi-line box only records the value.
    if (impl.line)
        impl.line->setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}
int TextBox::BorderStyle() const { return detail::textImpl(*this).borderStyle; }
void TextBox::setBorderStyle(int style)
{
    auto& impl = detail::textImpl(*this);
    impl.borderStyle = style;
    if (impl.line)
        impl.line->setFrame(style != 0);
    else
        impl.edit->setFrameStyle(style ? QFrame::StyledPanel : QFrame::NoFrame);
}

int TextBox::SelStart() const { return detail::textImpl(*this).selStart(); }
void TextBox::setSelStart(int start)
{
    if (start < 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    // Collapses the selection, so a caller selecting a range must set SelStart before SelLength.
    detail::textImpl(*this).setSelection(start, 0);
}
int TextBox::SelLength() const { return detail::textImpl(*this).selLength(); }
void TextBox::setSelLength(int length)
{
    if (length < 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    auto& impl = detail::textImpl(*this);
    impl.setSelection(impl.selStart(), length);
}
std::string TextBox::SelText() const
{
    auto& impl = detail::textImpl(*this);
    // Cut from the kept text, so selected line ends come out as stored.
    return detail::toStdString(impl.text.mid(impl.selStart(), impl.selLength()));
}
void TextBox::setSelText(const std::string& s)
{
    auto& impl = detail::textImpl(*this);
    const int start = impl.selStart();
    QString insert = detail::toQString(s);
    QString next = impl.text;
    next.replace(start, impl.selLength(), insert);
    if (impl.maxLength > 0 && next.size() > impl.maxLength) {
        // Shortens the insert rather than the text behind the selection. With a limit of 10, a
        // text of 8 and 3 selected, 10 - (8 - 3) leaves room for 5 characters. If the remaining
        // text alone exceeds the limit, room is 0 and setText cuts the end.
        const qsizetype room = std::max<qsizetype>(0, impl.maxLength - (impl.text.size() - impl.selLength()));
        insert.truncate(room);
        next = impl.text;
        next.replace(start, impl.selLength(), insert);
    }
    impl.setText(next);
    // setText leaves the caret at the end, or untouched if nothing changed, so it is placed behind
    // the insert here.
    impl.setSelection(start + static_cast<int>(insert.size()), 0);
}

} // namespace forms
