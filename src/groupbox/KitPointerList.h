#pragma once

#include <QHash>
#include <QList>

#include <algorithm>
#include <deque>
#include <vector>

// An ordered list of pointers in which a pointer may stand more than once:
// the kit's lists of items, change links, timers and clients. What these
// lists do most takes constant time: appending, asking whether a pointer is
// listed, removing an entry at or near either end. Any other entry costs its
// distance from the nearer end, so a list filled, emptied from either end or
// taken apart in the order it was filled takes time linear in its length.
template <typename T>
class KitPointerList
{
public:
    using const_iterator = typename std::deque<T*>::const_iterator;

    qsizetype size() const { return qsizetype(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    T* at(qsizetype index) const { return entries_[std::size_t(index)]; }
    T* last() const { return entries_.back(); }
    const_iterator begin() const { return entries_.cbegin(); }
    const_iterator end() const { return entries_.cend(); }

    bool contains(const T* entry) const { return counts_.contains(entry); }
    qsizetype count(const T* entry) const { return counts_.value(entry, 0); }

    void append(T* entry)
    {
        entries_.push_back(entry);
        ++counts_[entry];
    }

    // The index of Entry's first entry, or -1.
    qsizetype indexOf(const T* entry) const
    {
        const qsizetype entries = count(entry);
        if (entries == 0)
            return -1;
        if (entries == 1)
            return onlyIndexOf(entry);
        return std::find(entries_.begin(), entries_.end(), entry) - entries_.begin();
    }

    // Removes the entry at Index and gives it back.
    T* takeAt(qsizetype index)
    {
        const auto at = entries_.begin() + index;
        T* entry = *at;
        entries_.erase(at);
        const auto counted = counts_.find(entry);
        if (--counted.value() == 0)
            counts_.erase(counted);
        return entry;
    }

    // Removes Entry's first entry; false when it has none.
    bool removeOne(const T* entry)
    {
        const qsizetype index = indexOf(entry);
        if (index < 0)
            return false;
        takeAt(index);
        return true;
    }

    // Removes every entry of Entry.
    void removeAll(const T* entry)
    {
        const qsizetype entries = count(entry);
        if (entries == 1) {
            takeAt(onlyIndexOf(entry));
        } else if (entries > 1) {
            entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
            counts_.remove(entry);
        }
    }

    // Moves the entry at From so that it ends up at To.
    void move(qsizetype from, qsizetype to)
    {
        T* entry = entries_[std::size_t(from)];
        entries_.erase(entries_.begin() + from);
        entries_.insert(entries_.begin() + to, entry);
    }

    // Empties the list and hands its entries over, in order.
    std::vector<T*> takeAll()
    {
        std::vector<T*> all = toVector();
        entries_.clear();
        counts_.clear();
        return all;
    }

    std::vector<T*> toVector() const { return std::vector<T*>(entries_.begin(), entries_.end()); }
    QList<T*> toList() const { return QList<T*>(entries_.begin(), entries_.end()); }

private:
    // The index of Entry, listed once, searched from both ends at once.
    qsizetype onlyIndexOf(const T* entry) const
    {
        for (qsizetype front = 0, back = size() - 1; front <= back; ++front, --back) {
            if (entries_[std::size_t(front)] == entry)
                return front;
            if (entries_[std::size_t(back)] == entry)
                return back;
        }
        return -1;
    }

    std::deque<T*> entries_;
    QHash<const T*, qsizetype> counts_;
};
