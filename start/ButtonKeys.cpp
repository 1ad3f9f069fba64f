/*
 * Works out the next button from the rectangles alone and keeps nothing between calls.
 * MoveHighlight first settles an empty list or an index out of range, so Step and Vertical can use
 * nFrom unchecked. Sideways moves sort the buttons afresh into reading order; vertical ones
 * compare edge distances.
 */
#include "start/ButtonKeys.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// Rows are vertical overlap, not equal tops: spans 0 to 39 and 30 to 69 share a row, 0 to 39 and
// 40 to 79 do not.
bool SameRow(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Indexes of the buttons, top row first, each row from left to right.
std::vector<int> ReadingOrder(std::span<const QRect> buttons) {
    std::vector<int> order(buttons.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const QRect& ra = buttons[static_cast<size_t>(a)];
        const QRect& rb = buttons[static_cast<size_t>(b)];
        return SameRow(ra, rb) ? ra.left() < rb.left() : ra.top() < rb.top();
    });
    return order;
}

int Step(std::span<const QRect> buttons, int nFrom, int nBy) {
    const std::vector<int> order = ReadingOrder(buttons);
    const int nCount = static_cast<int>(order.size());
    const auto it = std::find(order.begin(), order.end(), nFrom);
    const int nAt = static_cast<int>(it - order.begin());
    // Adding nCount keeps the remainder from going negative: with 5 buttons, one back from place 0
    // gives (0 - 1 + 5) % 5 = 4, the last.
    return order[static_cast<size_t>((nAt + nBy + nCount) % nCount)];
}

// The button of the next row above (or below) whose centre is nearest nFrom's.
int Vertical(std::span<const QRect> buttons, int nFrom, bool bUp) {
    const QRect& from = buttons[static_cast<size_t>(nFrom)];
    auto distance = [&](const QRect& rc) {
        // Positive only for a button wholly beyond nFrom's, so that button and its row neighbours
        // drop out.
        return bUp ? from.top() - rc.bottom() : rc.top() - from.bottom();
    };
    const QRect* pRow = nullptr;  // a button of the nearest row
    for (const QRect& rc : buttons) {
        if (distance(rc) > 0 && (!pRow || distance(rc) < distance(*pRow))) pRow = &rc;
    }
    // Up and down do not wrap: at the edge row the highlight stays.
    if (!pRow) return nFrom;
    int nBest = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const QRect& rc = buttons[i];
        if (distance(rc) <= 0 || !SameRow(rc, *pRow)) continue;
        const auto gap = [&](const QRect& r) {
            return std::abs(r.center().x() - from.center().x());
        };
        // On a tie the lower index wins.
        if (nBest < 0 || gap(rc) < gap(buttons[static_cast<size_t>(nBest)]))
            nBest = static_cast<int>(i);
    }
    return nBest;
}

}  // namespace

int MoveHighlight(std::span<const QRect> buttons, int nFrom, KeyMove move) {
    if (buttons.empty()) return -1;
    if (nFrom < 0 || nFrom >= static_cast<int>(buttons.size()))
        return ReadingOrder(buttons).front();
    switch (move) {
        case KeyMove::Next:
            return Step(buttons, nFrom, 1);
        case KeyMove::Previous:
            return Step(buttons, nFrom, -1);
        case KeyMove::Up:
            return Vertical(buttons, nFrom, true);
        case KeyMove::Down:
            return Vertical(buttons, nFrom, false);
    }
    return nFrom;
}
