#pragma once

// The message list as one text: messages separated by lines of at least three dashes.

#include <string>

namespace pictavo {

// The message around the caret (the number of characters before it): from the separator before
// it up to the next one, each scan at most 1500 characters, without the separator's rest and its
// line break, and without a final CR LF.
std::string MessageAround(const std::string& list, int caret);

} // namespace pictavo
