// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "app/horgasz.hpp"

#include <ios>
#include <sstream>
#include <string>
#include <utility>

#include "app/DataToVector.hpp"
#include "patterns/stringstreamenumerator.hpp"

using namespace std;

istream& operator>>(istream& istr, horgasz& st)
{
    st.Fogasok.clear();
    string sor;
    stringstream ss;
    // Only this read touches istr's state: a line without tokens is still a record.
    getline(istr, sor, '\n');
    ss.str(std::move(sor));
    // The string extractor turns a bad_alloc into the bad bit and rethrows it
    // only under this mask; without it a name too long for memory would read
    // as a line without a name.
    ss.exceptions(ios_base::badbit);
    ss >> st.Nev;
    StringStreamEnumerator<string> ssenum(ss);
    DataToVector dtv;
    dtv.addEnumerator(&ssenum);
    dtv.run();
    st.Fogasok = dtv.result();
    return istr;
}
