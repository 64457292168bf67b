# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# The classes of hooks.cpp, one a hook that the framework declares const:
# "n|name|what the framework's final twin says to write", the last a regular
# expression. Compiled with -DWITHOUT_CONST=n, class n must fail with an
# error that matches MISSING_CONST_TOLD followed by that text.
set(MISSING_CONST_HOOKS
    "1|counting_cond|bool cond\\(const Item&\\) const override"
    "2|procedure_whilecond|bool whileCond\\(const Item&\\) const override"
    "3|procedure_loopcond|bool loopCond\\(\\) const override"
    "4|maxsearch_func|Value func\\(const Item&\\) const override"
    "5|maxsearch_cond|bool cond\\(const Item&\\) const override"
    "6|linearsearch_cond|bool cond\\(const Item&\\) const override"
    "7|enumerator_end|bool end\\(\\) const override"
    "8|enumerator_current|Item current\\(\\) const override")
set(MISSING_CONST_TOLD "(overriding final function|overrides a 'final' function).*// write: ")
