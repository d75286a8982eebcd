#pragma once
// An unsorted list box. Its height is used as set, not rounded to whole rows. Click is raised on
// every change of the selection, by the mouse, the keys or ListIndex. With nothing selected the
// first key that moves the cursor selects an entry (Down, Up, Home the first, End the last).
// Every entry shows on one row; List gives it back as added, control characters included.

#include <string>

#include "platform/forms/control.h"

class ListBox : public Control {
  public:
    ListBox(Container* parent, const ControlProps& props);

    void AddItem(const std::u16string& item);
    void Clear();
    std::u16string List(int index) const;  // empty for an index out of range
    int ListCount() const;
    int ListIndex() const;  // -1: none selected
    void SetListIndex(int index);

  private:
    void ApplyColours() override;
};
