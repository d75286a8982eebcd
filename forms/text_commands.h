#pragma once
// The commands the main window and the result window both give their text box.

class TextBox;

void SelectAllText(TextBox& box);

// Copies the box's text unless it is blank. An unavailable clipboard fails quietly: the text
// stays in the box to copy again.
void CopyText(const TextBox& box);
