#pragma once

// The canvas's message boxes, word for word.

namespace pictavo::operator_messages {

void rotatedGradTextRefused();

} // namespace pictavo::operator_messages
