# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# The classes of hooks.cpp, one a near miss of a hook:
# "n|name|what the framework's line says to write", the last a regular
# expression. Compiled with -DNEAR_MISS=n, class n must fail with an error
# that matches NEAR_MISS_TOLD followed by that text.
set(NEAR_MISSES
    "1|counting_cond|bool cond\\(const Item&\\) const override"
    "2|procedure_whilecond|bool whileCond\\(const Item&\\) const override"
    "3|procedure_loopcond|bool loopCond\\(\\) const override"
    "4|maxsearch_func|Value func\\(const Item&\\) const override"
    "5|maxsearch_cond|bool cond\\(const Item&\\) const override"
    "6|linearsearch_cond|bool cond\\(const Item&\\) const override"
    "7|enumerator_end|bool end\\(\\) const override"
    "8|enumerator_current|Item current\\(\\) const override"
    "9|counting_cond_by_value|bool cond\\(const Item&\\) const override"
    "10|counting_cond_by_const_value|bool cond\\(const Item&\\) const override"
    "11|procedure_whilecond_by_value|bool whileCond\\(const Item&\\) const override"
    "12|procedure_body_by_value|void body\\(const Item&\\) override"
    "13|summation_add_by_value|void add\\(const Item&\\) override"
    "14|maxsearch_func_by_value|Value func\\(const Item&\\) const override"
    "15|maxsearch_cond_by_value|bool cond\\(const Item&\\) const override"
    "16|linearsearch_cond_by_value|bool cond\\(const Item&\\) const override"
    "17|counting_first_const|void first\\(\\) override"
    "18|maxsearch_first_const|void first\\(\\) override"
    "19|counting_body_const|void body\\(const Item&\\) override"
    "20|intervalenumerator_next_const|void next\\(\\) override"
    "21|maxsearch_init_const|void init\\(\\) override"
    "22|summation_add_const|void add\\(const Item&\\) override"
    "23|enumerator_first_const|void first\\(\\) override"
    "24|procedure_init_const|void init\\(\\) override"
    "25|counting_cond_by_value_without_const|bool cond\\(const Item&\\) const override"
    "26|counting_whilecond_by_value_without_const|bool whileCond\\(const Item&\\) const override"
    "27|counting_body_by_value_const|void body\\(const Item&\\) override"
    "28|collecting_add_by_value_const|void add\\(const Item&\\) override"
    "29|maxsearch_cond_by_value_without_const|bool cond\\(const Item&\\) const override"
    "30|linearsearch_cond_by_reference|bool cond\\(const Item&\\) const override"
    "31|counting_cond_by_reference_without_const|bool cond\\(const Item&\\) const override"
    "32|counting_body_by_reference|void body\\(const Item&\\) override"
    "33|intervalenumerator_endedby_without_const|EndedBy endedBy\\(\\) const override"
    "34|counting_of_references_cond_by_value|bool cond\\(const Item&\\) const override")
# GCC and Clang, for a final function and for a deleted one: the error, and
# then what NEAR_MISS_TOLD adds, the note's quoted line.
set(NEAR_MISS_ERROR "overriding final function|overrides a 'final' function|overriding deleted function|cannot override a deleted function")
set(NEAR_MISS_TOLD "(overriding final function|overrides a 'final' function|overriding deleted function|cannot override a deleted function).*// write: ")
