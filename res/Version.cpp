/*
 * Gives the program's version data: a constant record in static storage, so the reference stays
 * valid, and a display text taken from NRGS_VERSION rather than from the record.
 */
#include "res/Version.h"

const VersionRecord& ProgramVersion() {
    static constexpr VersionRecord record{
        .fileVersion = "1.0.0.4",
        .productVersion = "1.0.0.4",
        .productName = "나래글판 v1.04",
        .fileDescription = "타자연습 프로그램",
        .comments = "화려한 인터페이스의 어플리케이션",
        .companyName = "나래글판 개발팀",
        .legalCopyright = "Copyright (C) 나래글판 개발팀",
        .internalName = "nrgs",
        .originalFilename = "nrgs",
    };
    return record;
}

std::string_view ProgramVersionText() { return NRGS_VERSION; }
