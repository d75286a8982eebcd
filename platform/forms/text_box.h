#pragma once
// A text box. Text, SelStart and SelLength count UTF-16 units of the text as the program sees
// it: a typed line break is CR LF (two units), and a text reads back exactly as it was set (CR LF,
// a lone CR and a lone LF each survive). Over Qt a lone one is shown as a line break; the edit
// control of Windows breaks a line only at CR LF (Wine's also at a lone LF).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

class TextBox : public Control {
  public:
    TextBox(Container* parent, const ControlProps& props);
    ~TextBox() override;

    const std::u16string& Text() const;
    void SetText(std::u16string_view text);
    int32_t SelStart() const;
    void SetSelStart(int32_t start);  // also empties the selection
    int32_t SelLength() const;
    void SetSelLength(int32_t length);
    bool Locked() const;
    void SetLocked(bool locked);

    // A drop in manual mode inserts nothing; it raises this with the dropped local files (as
    // the bytes of their names), or with no list when the dropped data holds none.
    std::function<void(const std::optional<std::vector<std::filesystem::path>>& Files, int Button,
                       int Shift, int X, int Y)>
        OLEDragDrop;

    struct Model;  // the program text and its line breaks

  private:
    bool ClicksOnRelease() const override { return true; }
    bool InsertCharacters(const std::u16string& chars) override;
    void ApplyColours() override;
    std::unique_ptr<Model> model_;
};
