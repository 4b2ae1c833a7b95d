// The wild-card search: the call-log lines holding all of up to five comma-separated words of the
// call box, listed in the enlarged text box until the mode is ended.

#include "logbook/logbook.h"

#include <cmath>
#include <string_view>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "platform/forms/screen.h"
#include "platform/forms/units.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr float kText1ListHeight = 243;
constexpr forms::Colour kText1Black = 0;
constexpr forms::Colour kText1EndedFromCallBox = 0xC0C0C0;
constexpr int kWords = 5;
constexpr int kWindowsPerScan = 20;
constexpr int kLineReach = 170;
constexpr int kMostHits = 10000;
constexpr std::size_t kFullList = 30000;

// Window positions are fractional; taking characters rounds them, halves to the even neighbour.
std::size_t rounded(double value) { return static_cast<std::size_t>(std::max(0, forms::roundHalfEven(value))); }

// The characters from 1-based position start, at most length of them.
std::string_view window(const std::string& text, std::size_t start, std::size_t length)
{
    if (start < 1 || start > text.size())
        return {};
    return std::string_view(text).substr(start - 1, length);
}

bool belowSpace(char c) { return static_cast<unsigned char>(c) < 32; }

// The line around the hit at 0-based index hit of the window, cut at the window's edges and
// kLineReach characters either side.
std::string lineAround(std::string_view shown, std::size_t hit)
{
    std::size_t start = hit >= kLineReach ? hit - kLineReach : 0;
    for (std::size_t back = 1; back <= kLineReach; ++back) {
        if (back > hit) {
            start = 0;
            break;
        }
        if (belowSpace(shown[hit - back])) {
            start = hit - back + 1;
            break;
        }
    }
    std::string line;
    for (std::size_t i = start; i < shown.size() && line.size() < kLineReach && !belowSpace(shown[i]); ++i)
        line += shown[i];
    return line;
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
        form_.Text1.setBackColor(ColourWildCard);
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
    const LogbookState& book = state_.logbook;
    skipOnError([&] { form_.Text1.setBackColor(background); });
    skipOnError([&] { form_.Text1.setHeight(kText1NormalHeight); });
    skipOnError([&] { form_.Text1.setFontSize(book.gWildSavedFontSize); });
    skipOnError([&] { form_.Text1.setFontName(book.gWildSavedFontName); });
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
    const std::string& word = words[1];
    skipOnError([&] { list.setText("Matches for:-    " + form_.Text3.Text()); });
    const std::size_t windowLength = rounded(book.gLogSearchPos);
    double pos = 1;
    for (int hit = 0; hit < kMostHits; ++hit) {
        std::size_t found = std::string_view::npos;
        std::size_t start = 0;
        for (int w = 0; w < kWindowsPerScan; ++w) {
            start = rounded(pos);
            found = word.empty() ? std::string_view::npos : window(book.gLogTextUpper, start, windowLength).find(word);
            if (found != std::string_view::npos)
                break;
            pos += book.gLogSearchPos;
        }
        if (found == std::string_view::npos || word.size() < 2) {
            const bool nothingListed = list.Text().size() < form_.Text3.Text().size() + 20;
            append(nothingListed ? "\r\n\r\n  ---no matches found---" : "\r\n\r\n  ---no more matches---");
            break;
        }
        pos += static_cast<double>(found) + 2;
        const std::string line = lineAround(window(book.gLogText, start, windowLength), found);
        const std::string upperLine = UpperCaseText(line);
        bool qualifies = true;
        for (int i = 2; i <= kWords; ++i)
            if (!words[i].empty() && upperLine.find(words[i]) == std::string::npos)
                qualifies = false;
        if (qualifies)
            append("\r\n\r\n" + line);
        if (list.Text().size() > kFullList) {
            append("\r\n\r\n---Text box full. List to big to show more---");
            break;
        }
        skipOnError([&] { list.setSelStart(static_cast<int>(list.Text().size())); });
        forms::DoEvents();
        // Ended meanwhile: the text box holds the restored text, which must stay as it is.
        if (!form_.wildCardOn())
            break;
    }
    skipOnError([&] { form_.setMousePointer(forms::vbDefault); });
}

} // namespace pictavo
