#pragma once

// The canvas's message boxes, word for word.

#include <string>

namespace pictavo::operator_messages {

void rotatedGradTextRefused();
// A file dropped on the canvas that is no picture the program can read; why, in the second line.
void droppedFileUnreadable(const std::string& file, const std::string& reason);

} // namespace pictavo::operator_messages
