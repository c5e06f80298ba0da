#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The log's lines kept in memory, oldest first. With a limit it is a ring: a new line takes the
// oldest one's place, and its text buffer, so a full log copies no line and allocates nothing.
class LogLines {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = LogEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const LogEntry*;
        using reference = const LogEntry&;

        const_iterator() = default;
        const_iterator(const LogLines* lines, size_t index) : lines_(lines), index_(index) {}
        reference operator*() const { return (*lines_)[index_]; }
        pointer operator->() const { return &(*lines_)[index_]; }
        reference operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --*this;
            return was;
        }
        const_iterator& operator+=(difference_type n) {
            index_ = static_cast<size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator at, difference_type n) { return at += n; }
        friend const_iterator operator+(difference_type n, const_iterator at) { return at += n; }
        friend const_iterator operator-(const_iterator at, difference_type n) { return at -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.index_ <=> b.index_;
        }

      private:
        const LogLines* lines_ = nullptr;
        size_t index_ = 0;
    };

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const LogEntry& operator[](size_t index) const { return slots_[Wrap(first_ + index)]; }
    const LogEntry& front() const { return (*this)[0]; }
    const LogEntry& back() const { return (*this)[count_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    // The place of a new line, after the others; with a limit reached, the oldest line's.
    LogEntry& Add(size_t limit) {
        // The usual case of a full ring: the oldest line's slot, inline.
        if (limit != 0 && count_ >= limit && count_ == slots_.size()) {
            LogEntry& oldest = slots_[first_];
            first_ = first_ + 1 == slots_.size() ? 0 : first_ + 1;
            return oldest;
        }
        return AddSlowly(limit);
    }
    // Forgets the oldest lines beyond the limit (0: none).
    void Keep(size_t limit);
    void Clear();

  private:
    LogEntry& AddSlowly(size_t limit);
    size_t Wrap(size_t slot) const { return slot < slots_.size() ? slot : slot - slots_.size(); }

    std::vector<LogEntry> slots_;
    size_t first_ = 0;
    size_t count_ = 0;
};

} // namespace Engine
