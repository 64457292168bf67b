// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "app/DataToVector.hpp"

using namespace std;

void DataToVector::init()
{
    _result->clear();
}

void DataToVector::add(const string& e)
{
    _result->push_back(e);
}
