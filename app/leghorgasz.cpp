// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "app/leghorgasz.hpp"

int leghorgasz::func(const horgasz& e) const
{
    return static_cast<int>(e.Fogasok.size());
}
