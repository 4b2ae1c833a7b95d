// The wild-card search: the call-log lines holding all of up to five comma-separated words of the
// call box, listed in the enlarged text box until the mode is ended.

#include "logbook/logbook.h"

#include <string>
#include <string_view>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr float kText1ListHeight = 243;
constexpr forms::Colour kText1Black = 0;
// The list is read in black on its light background, whatever colour the text box types in.
constexpr forms::Colour kListText = 0;
constexpr forms::Colour kText1EndedFromCallBox = 0xC0C0C0;
constexpr int kWords = 5;
constexpr std::size_t kShortestWord = 2;
constexpr std::size_t kFullList = 30000;

bool belowSpace(char c) { return static_cast<unsigned char>(c) < 32; }

// Hands eachLine the start and length of every line of the log, until it answers false. A line
// runs up to the next character below a space, so each is met once, whole, with its call sign.
template <typename EachLine>
void forEachLine(std::string_view log, EachLine eachLine)
{
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = start;
        while (end < log.size() && !belowSpace(log[end]))
            ++end;
        if (end > start && !eachLine(start, end - start))
            return;
        start = end + 1;
    }
}

} // namespace

void Logbook::Label48_Click()
{
    if (form_.wildCardOn()) {
        form_.Label48.setBackColor(ColourToolOff);
        restoreTextBox(kText1Black);
        return;
    }
    const bool switchedOn = form_.Label48.BackColor() == ColourToolOff;
    if (switchedOn) {
        form_.Label48.setBackColor(ColourToolOn);
        skipOnError([&] { form_.Text1.setHeight(kText1ListHeight); });
        // The enlarged list reaches over the text tools: it must lie on top of them to be read.
        skipOnError([&] { form_.Text1.ZOrder(0); });
        form_.Text1.setBackColor(ColourWildCard);
        state_.logbook.gWildSavedForeColour = form_.Text1.ForeColor();
        skipOnError([&] { form_.Text1.setForeColor(kListText); });
    }
    forms::DoEvents();
    // Switched off again meanwhile: nothing to list.
    if (switchedOn && !form_.wildCardOn())
        return;
    LogbookState& book = state_.logbook;
    book.gSettings[6] = form_.Text1.Text();
    skipOnError([&] { form_.Text1.setText(""); });
    book.gWildSavedFontName = form_.Text1.FontName();
    book.gWildSavedFontSize = form_.Text1.FontSize();
    skipOnError([&] { form_.Text1.setFontName("arial"); });
    skipOnError([&] { form_.Text1.setFontSize(8); });
    book.gWildWords[1] = UpperCaseText(form_.Text3.Text());
    wildlogsearch();
    skipOnError([&] { form_.Text1.setSelStart(static_cast<int>(form_.Text1.Text().size())); });
    skipOnError([&] { form_.Text3.SetFocus(); });
}

void Logbook::endWildCardFromCallBox()
{
    form_.Label48.setBackColor(ColourToolOff);
    restoreTextBox(kText1EndedFromCallBox);
}

void Logbook::restoreTextBox(forms::Colour background)
{
    LogbookState& book = state_.logbook;
    skipOnError([&] { form_.Text1.setBackColor(background); });
    skipOnError([&] { form_.Text1.setHeight(kText1NormalHeight); });
    skipOnError([&] { form_.Text1.setFontSize(book.gWildSavedFontSize); });
    skipOnError([&] { form_.Text1.setFontName(book.gWildSavedFontName); });
    if (book.gWildSavedForeColour)
        skipOnError([&] { form_.Text1.setForeColor(*book.gWildSavedForeColour); });
    book.gWildSavedForeColour.reset();
    skipOnError([&] { form_.Text1.setText(book.gSettings[6]); });
}

void Logbook::splitWildWords()
{
    auto& words = state_.logbook.gWildWords;
    for (int i = 2; i <= 6; ++i)
        words[i].clear();
    std::string rest = words[1];
    for (int i = 1; i <= kWords; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma != std::string::npos) {
            words[i] = rest.substr(0, comma);
            rest = rest.substr(comma + 1);
        }
        words[i + 1] = rest;
        if (comma == std::string::npos)
            break;
    }
    int longest = 1;
    for (int i = 2; i <= kWords; ++i)
        if (words[i].size() > words[longest].size())
            longest = i;
    std::swap(words[1], words[longest]);
}

void Logbook::wildlogsearch()
{
    const LogbookState& book = state_.logbook;
    const auto& words = book.gWildWords;
    forms::TextBox& list = form_.Text1;
    const auto append = [&](const std::string& more) { skipOnError([&] { list.setText(list.Text() + more); }); };
    splitWildWords();
    skipOnError([&] { list.setText("Matches for:-    " + form_.Text3.Text()); });
    bool listed = false;
    bool full = false;
    // Ended meanwhile: the text box holds the restored text, which must stay as it is.
    bool ended = false;
    if (words[1].size() >= kShortestWord) {
        const std::string_view upper = book.gLogTextUpper;
        forEachLine(upper, [&](std::size_t at, std::size_t length) {
            const std::string_view line = upper.substr(at, length);
            for (int i = 1; i <= kWords; ++i)
                if (!words[i].empty() && line.find(words[i]) == std::string_view::npos)
                    return true;
            // The line as the log holds it, in its own case.
            append("\r\n\r\n" + book.gLogText.substr(at, length));
            listed = true;
            if (list.Text().size() > kFullList) {
                full = true;
                return false;
            }
            skipOnError([&] { list.setSelStart(static_cast<int>(list.Text().size())); });
            forms::DoEvents();
            ended = !form_.wildCardOn();
            return !ended;
        });
    }
    if (full)
        append("\r\n\r\n---Text box full. List to big to show more---");
    else if (!ended)
        append(listed ? "\r\n\r\n  ---no more matches---" : "\r\n\r\n  ---no matches found---");
    skipOnError([&] { form_.setMousePointer(forms::vbDefault); });
}

} // namespace pictavo
