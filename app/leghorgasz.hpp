// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include "app/horgasz.hpp"
#include "patterns/maxsearch.hpp"

// The first angler with the most catches.
class leghorgasz : public MaxSearch<horgasz, int> {
private:
    // The number of catches of e.
    int func(const horgasz& e) const override;
};
