#pragma once
// A text with a fixed maximum length. Storing a longer text keeps its first characters, as
// every text field of the level, the styles and the settings does.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace tavrok {

template <std::size_t MaxLength>
class BoundedText {
  public:
    static constexpr std::size_t Capacity = MaxLength;

    BoundedText() = default;
    BoundedText(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose
    BoundedText(const char* text) { Assign(text); }       // NOLINT
    BoundedText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    BoundedText& operator=(const char* text) {
        Assign(text);
        return *this;
    }
    BoundedText& operator=(const std::string& text) {
        Assign(text);
        return *this;
    }

    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }
    operator std::string_view() const { return text_; }  // NOLINT
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const BoundedText& a, const BoundedText& b) = default;
    friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const BoundedText& a, const std::string& b) { return a.text_ == b; }
    friend bool operator==(const BoundedText& a, const char* b) { return a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const BoundedText& t) {
        return os << '"' << t.text_ << '"';
    }

  private:
    void Assign(std::string_view text) { text_.assign(text.substr(0, MaxLength)); }
    std::string text_;
};

}  // namespace tavrok
