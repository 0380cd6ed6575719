#pragma once
// A stream buffer that takes a given number of bytes and then refuses, as a full disk does.
// What it took is kept, so a test can see where the writing stopped.
#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>

namespace tavrok::test {

class FullDiskBuffer : public std::streambuf {
  public:
    explicit FullDiskBuffer(std::size_t room) : room_(room) {}
    const std::string& Taken() const { return taken_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (taken_.size() >= room_) return traits_type::eof();
        taken_ += traits_type::to_char_type(c);
        return c;
    }
    // Takes as much of a longer write as there is room for, as write(2) does on a full disk.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        const std::size_t room_left = room_ - taken_.size();
        const std::size_t took = std::min(static_cast<std::size_t>(count), room_left);
        taken_.append(bytes, took);
        return static_cast<std::streamsize>(took);
    }

  private:
    std::size_t room_ = 0;
    std::string taken_;
};

}  // namespace tavrok::test
