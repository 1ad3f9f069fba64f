/*
 * Makes record ids from the system's random generator and checks their form; uppercase digits fail
 * the check.
 */
#include "records/core/RecordId.h"

#include <QRandomGenerator>

std::string NewRecordId() {
    static constexpr char kHex[] = "0123456789abcdef";
    quint64 halves[2];
    QRandomGenerator::system()->fillRange(halves);
    std::string id;
    for (const quint64 nHalf : halves) {
        // Shifts of 60, 56 down to 0 give 16 digits a half, leading zeros included.
        for (int nShift = 60; nShift >= 0; nShift -= 4) id += kHex[(nHalf >> nShift) & 0xF];
    }
    return id;
}

bool IsRecordId(std::string_view text) {
    return text.size() == 32 &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
