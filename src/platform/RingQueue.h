#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace rr {

// A first-in first-out queue in one ring of storage. Taking from the front and adding at the
// back reuse the ring, so a queue that cycles through the same number of items never reaches
// the heap; it grows, to twice its size, only when it is full.
template <typename T>
class RingQueue {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const RingQueue* queue, std::size_t at) : queue_(queue), at_(at) {}
        reference operator*() const { return (*queue_)[at_]; }
        pointer operator->() const { return &(*queue_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }
        bool operator!=(const const_iterator& o) const { return at_ != o.at_; }

      private:
        const RingQueue* queue_ = nullptr;
        std::size_t at_ = 0;
    };

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return ring_.size(); }

    // The item at position i from the front.
    const T& operator[](std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    T& operator[](std::size_t i) { return ring_[(head_ + i) % ring_.size()]; }
    T& front() { return ring_[head_]; }
    const T& front() const { return ring_[head_]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    void push_back(const T& item) {
        // Copied first: the item may be one of this queue's own, which growing moves.
        const T added = item;
        if (size_ == ring_.size())
            reserve(ring_.empty() ? 8 : 2 * ring_.size());
        ring_[(head_ + size_) % ring_.size()] = added;
        ++size_;
    }

    void pop_front() {
        ring_[head_] = T{};
        head_ = (head_ + 1) % ring_.size();
        --size_;
    }

    void clear() {
        while (!empty())
            pop_front();
        head_ = 0;
    }

    // Makes room for at least `count` items, so that adding up to that many does not allocate.
    void reserve(std::size_t count) {
        if (count <= ring_.size())
            return;
        std::vector<T> grown(count);
        for (std::size_t i = 0; i < size_; ++i)
            grown[i] = (*this)[i];
        ring_.swap(grown);
        head_ = 0;
    }

  private:
    std::vector<T> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace rr
