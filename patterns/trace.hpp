// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <exception>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "groupenumerator.hpp"
#include "linearsearch.hpp"
#include "maxsearch.hpp"
#include "mergeenumerator.hpp"
#include "neighbourenumerator.hpp"
#include "numberedenumerator.hpp"
#include "summation.hpp"

// The traced hooks hide the near misses beside the hooks, as the patterns' own do.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif

// Where a Traced pattern writes, and how many elements of a run it shows
// before it writes only the run's last line. The stream must outlive it.
struct TraceTo {
    static constexpr std::size_t all = std::numeric_limits<std::size_t>::max();

    TraceTo(std::ostream& stream, std::size_t shown = all) : out(&stream), elements(shown) {}

    std::ostream* out;
    std::size_t elements;
};

namespace patterns::detail {

template <typename Item>
Procedure<Item>* patternOf(Procedure<Item>*);
template <typename Item, typename Range>
Summation<Item, Range>* patternOf(Summation<Item, Range>*);
template <typename Item, typename Value, typename Compare>
MaxSearch<Item, Value, Compare>* patternOf(MaxSearch<Item, Value, Compare>*);
template <typename Item>
LinearSearch<Item>* patternOf(LinearSearch<Item>*);
template <typename Item>
std::type_identity<Item> itemOf(Procedure<Item>*);

template <typename Pattern>
inline constexpr bool isSummation = false;
template <typename Item, typename Range>
inline constexpr bool isSummation<Summation<Item, Range>> = true;
template <typename Pattern>
inline constexpr bool isMaxSearch = false;
template <typename Item, typename Value, typename Compare>
inline constexpr bool isMaxSearch<MaxSearch<Item, Value, Compare>> = true;

// The framework's pattern that P derives from, the nearest of them.
template <typename P>
using PatternOf = std::remove_pointer_t<decltype(patternOf(static_cast<P*>(nullptr)))>;
template <typename P>
using ItemOf = typename decltype(itemOf(static_cast<P*>(nullptr)))::type;

// clang-format off
template <typename T>
concept Printable = requires(std::ostream& out, const T& v) {
    { out << v } -> std::convertible_to<std::ostream&>;
};
// clang-format on

// Whether T is a specialisation of the class template Of.
template <typename T, template <typename...> class Of>
inline constexpr bool isA = false;
template <template <typename...> class Of, typename... Args>
inline constexpr bool isA<Of<Args...>, Of> = true;

// Appends text with its control bytes escaped, and the quote and '\\' too
// where the text is quoted; bytes from 0x80 on as they are.
inline void appendEscaped(std::string& s, std::string_view text, std::optional<char> quote)
{
    static constexpr std::string_view hex = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (quote && (c == *quote || c == '\\')) {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c == '\t') {
            s += "\\t";
        } else if (byte < 0x20U || byte == 0x7fU) {
            s += "\\x";
            s += hex[byte >> 4U];
            s += hex[byte & 0xfU];
        } else {
            s += c;
        }
    }
}

inline void appendQuoted(std::string& s, std::string_view text, char quote)
{
    s += quote;
    appendEscaped(s, text, quote);
    s += quote;
}

template <typename Number>
void appendNumber(std::string& s, Number n)
{
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    s.append(digits.data(), written.ptr);
}

inline void appendCount(std::string& s, std::size_t n)
{
    appendNumber(s, n);
    s += n == 1 ? " element" : " elements";
}

// Appends v as the trace shows it; an element without << shows its position
// in the walk (position > 0), any other value without it a '?'. A group's
// elements are not walked.
template <typename T>
void describe(std::string& s, const T& v, std::size_t position)
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        s += v ? "true" : "false";
    } else if constexpr (std::is_same_v<U, char> || std::is_same_v<U, signed char> ||
                         std::is_same_v<U, unsigned char>) {
        const auto c = static_cast<char>(v);
        appendQuoted(s, std::string_view(&c, 1), '\'');
    } else if constexpr ((std::is_integral_v<U> && !isCharacter<U>) || std::is_same_v<U, float> ||
                         std::is_same_v<U, double>) {
        appendNumber(s, v);
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
        appendQuoted(s, v, '"');
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        if (v == nullptr) {
            s += "nullptr";
        } else {
            appendQuoted(s, v, '"');
        }
    } else if constexpr (isA<U, Numbered>) {
        s += '{';
        describe(s, v.position, 0);
        s += ", ";
        describe(s, v.item, position);
        s += '}';
    } else if constexpr (std::is_same_v<U, MergeSide>) {
        s += v == MergeSide::FIRST ? "FIRST" : v == MergeSide::SECOND ? "SECOND" : "BOTH";
    } else if constexpr (isA<U, Neighbours>) {
        s += '{';
        describe(s, v.previous, position);
        s += ", ";
        describe(s, v.item, position > 0 ? position + 1 : 0);
        s += '}';
    } else if constexpr (isA<U, Group>) {
        s += '{';
        describe(s, v.key, 0);
        s += ", ";
        describe(s, v.first, 0);
        s += ", ...}";
    } else if constexpr (isA<U, Merged>) {
        s += '{';
        describe(s, v.side, 0);
        if (v.side != MergeSide::SECOND) {
            s += ", ";
            describe(s, v.first, position);
        }
        if (v.side != MergeSide::FIRST) {
            s += ", ";
            describe(s, v.second, position);
        }
        s += '}';
    } else if constexpr (isA<U, std::pair>) {
        s += '{';
        describe(s, v.first, position);
        s += ", ";
        describe(s, v.second, position);
        s += '}';
    } else if constexpr (Printable<T>) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << v;
        appendEscaped(s, out.str(), std::nullopt);
    } else if (position > 0) {
        s += '#';
        appendNumber(s, position);
    } else {
        s += '?';
    }
}

// The compiler's signature of this function, which names T.
template <typename T>
const char* signature()
{
#if defined(_MSC_VER) && !defined(__clang__)
    return __FUNCSIG__;
#else
    return __PRETTY_FUNCTION__;
#endif
}

// A class's own name in a signature() of GCC, Clang or MSVC: the last part of
// its qualified name, without template arguments; "(unnamed)" for a class
// without a name.
inline std::string classNameIn(std::string_view text)
{
    std::string_view type = text;
    if (const std::size_t with = type.find("T = "); with != std::string_view::npos && type.ends_with(']')) {
        type = type.substr(with + 4, type.size() - with - 5);
    } else if (const std::size_t open = type.find("signature<"), close = type.rfind(">(void)");
               open != std::string_view::npos && close != std::string_view::npos && close > open) {
        type = type.substr(open + 10, close - open - 10);
    }
    std::string name;
    int nesting = 0;
    for (std::size_t i = 0; i < type.size(); ++i) {
        const char c = type[i];
        if (c == '\'' || c == '"' || c == '`') {
            const char close = c == '`' ? '\'' : c;
            while (++i < type.size() && type[i] != close) {
                i += type[i] == '\\' ? 1 : 0;
            }
        } else if (c == '<' || c == '(' || c == '[' || c == '{') {
            ++nesting;
        } else if (c == '>' || c == ')' || c == ']' || c == '}') {
            --nesting;
        } else if (nesting == 0 && ((c == ':' && i + 1 < type.size() && type[i + 1] == ':') ||
                                    (c == ' ' && (name == "struct" || name == "class" || name == "union")))) {
            name.clear();
            i += c == ':' ? 1 : 0;
        } else if (nesting == 0 && c != ' ') {
            name += c;
        }
    }
    return name.empty() ? "(unnamed)" : name;
}

// What the traces of one thread share: the depth of the calls under way,
// whether a cut silences them, and the line that awaits its end.
struct TraceThread {
    std::size_t depth = 0;
    bool muted = false;
    std::ostream* open = nullptr;
    const void* openCall = nullptr;
};
inline thread_local TraceThread traceThread;

// One Traced pattern's stream and cut, and the walk of its run: the position
// of the element it stands on (1 after first()) and how many it stood on.
class TraceCore {
public:
    TraceCore(const TraceTo& to, std::string name) : _out(to.out), _shown(to.elements), _name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] std::size_t position() const { return _position; }
    [[nodiscard]] std::size_t walked() const { return _walked; }
    void moveTo(std::size_t position) { _position = position; }
    void standOn() { _walked = std::max(_walked, _position); }

    // False once the run is past its cut (the first false writes the cut's
    // line) or an outer run's cut silences every trace.
    bool shows()
    {
        if (traceThread.muted) {
            return false;
        }
        if (_runDepth == none || _position <= _shown) {
            return true;
        }
        std::string line((_runDepth + 1) * 2, ' ');
        line += "... cut after ";
        appendCount(line, _shown);
        write(line, false);
        traceThread.muted = true;
        return false;
    }

    // Writes one line, ending the line left open before it; an open line
    // awaits the result of its call.
    void write(std::string line, bool open)
    {
        endOpenLine();
        if (open) {
            traceThread.open = _out;
        } else {
            line += '\n';
        }
        _out->write(line.data(), static_cast<std::streamsize>(line.size()));
    }

    static void endOpenLine()
    {
        if (traceThread.open != nullptr) {
            traceThread.open->put('\n');
            traceThread.open = nullptr;
            traceThread.openCall = nullptr;
        }
    }

    // A run of the pattern, its header at depth: the walk starts anew, and the
    // cut's silence ends with it.
    class Run {
    public:
        Run(TraceCore& core, std::size_t depth)
            : _core(core),
              _depth(std::exchange(core._runDepth, depth)),
              _muted(traceThread.muted)
        {
            _core._position = 0;
            _core._walked = 0;
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run()
        {
            _core._runDepth = _depth;
            traceThread.muted = _muted;
        }

    private:
        TraceCore& _core;
        std::size_t _depth;
        bool _muted;
    };

private:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    std::ostream* _out;
    std::size_t _shown;
    std::string _name;
    std::size_t _runDepth = none;
    std::size_t _position = 0;
    std::size_t _walked = 0;
};

// The line of one call: begun when the call begins, ended with its result
// when it returns, or written again with the result after the lines of the
// calls it made. Writes nothing where the core shows nothing.
class TraceCall {
public:
    template <typename Text>
    TraceCall(TraceCore& core, Text text)
        : _core(core),
          _depth(traceThread.depth),
          _uncaught(std::uncaught_exceptions()),
          _shown(core.shows())
    {
        if (_shown) {
            _line.assign(_depth * 2, ' ');
            text(_line);
            _core.write(_line, true);
            traceThread.openCall = this;
        }
        ++traceThread.depth;
    }
    TraceCall(const TraceCall&) = delete;
    TraceCall& operator=(const TraceCall&) = delete;

    ~TraceCall()
    {
        --traceThread.depth;
        if (!_shown) {
            return;
        }
        if (!_result && std::uncaught_exceptions() > _uncaught) {
            _result = "throws";
        }
        const std::string tail = _result ? " -> " + *_result : std::string();
        try {
            if (traceThread.openCall == this) {
                const std::string end = tail + '\n';
                traceThread.open->write(end.data(), static_cast<std::streamsize>(end.size()));
                traceThread.open = nullptr;
                traceThread.openCall = nullptr;
            } else if (!tail.empty()) {
                _core.write(_line + tail, false);
            }
        } catch (...) { // NOLINT(bugprone-empty-catch): a destructor cannot report a failed write
        }
    }

    [[nodiscard]] std::size_t depth() const { return _depth; }

    template <typename Text>
    void result(Text text)
    {
        if (_shown) {
            _result.emplace();
            text(*_result);
        }
    }

private:
    TraceCore& _core;
    std::size_t _depth;
    int _uncaught;
    bool _shown;
    std::string _line;
    std::optional<std::string> _result;
};

// Hands every call on to the enumerator it traces, once, and reports it with
// its answer; counts the elements of the walk.
template <typename Item>
class TracingEnumerator : public Enumerator<Item> {
public:
    explicit TracingEnumerator(TraceCore& core) : _core(&core) {}

    void trace(Enumerator<Item>* inner) { _inner = inner; }
    [[nodiscard]] Enumerator<Item>* inner() const { return _inner; }

    void first() override
    {
        const TraceCall call(*_core, [](std::string& s) { s += "enumerator.first()"; });
        _inner->first();
        _core->moveTo(1);
    }
    void next() override
    {
        const TraceCall call(*_core, [](std::string& s) { s += "enumerator.next()"; });
        _inner->next();
        _core->moveTo(_core->position() + 1);
    }
    bool end() const override
    {
        TraceCall call(*_core, [](std::string& s) { s += "enumerator.end()"; });
        const bool atEnd = _inner->end();
        if (!atEnd) {
            _core->standOn();
        }
        call.result([&](std::string& s) { describe(s, atEnd, 0); });
        return atEnd;
    }
    Item current() const override
    {
        TraceCall call(*_core, [](std::string& s) { s += "enumerator.current()"; });
        Item e = _inner->current();
        _core->standOn();
        call.result([&](std::string& s) { describe(s, e, _core->position()); });
        return e;
    }
    EndedBy endedBy() const override { return _inner->endedBy(); }

private:
    TraceCore* _core;
    Enumerator<Item>* _inner = nullptr;
};

// P with the trace's state and the calls that report a hook; what each
// pattern adds is in TracedHooks.
template <typename P, typename Item>
class TracedBase : public P {
public:
    template <typename... Args>
    explicit TracedBase(const TraceTo& to, Args&&... args)
        : P(std::forward<Args>(args)...),
          _core(to, classNameIn(signature<P>())),
          _tracing(_core)
    {
        if (this->_enor != nullptr) {
            _tracing.trace(this->_enor);
            this->_enor = &_tracing;
        }
    }
    TracedBase(const TracedBase&) = delete;
    TracedBase& operator=(const TracedBase&) = delete;
    // P's destructor, which runs after this one, finds the enumerator it was given.
    ~TracedBase() override
    {
        if (this->_enor == &_tracing) {
            this->_enor = _tracing.inner();
        }
    }

protected:
    // Reports name(e) around forward(), which calls P's hook once, and
    // returns what it returns.
    template <typename Forward>
    auto traced(std::string_view name, const Item& e, Forward forward) const
    {
        TraceCall call(_core, [&](std::string& s) {
            s += name;
            s += '(';
            describe(s, e, _core.position());
            s += ')';
        });
        return finish(call, forward);
    }
    template <typename Forward>
    auto traced(std::string_view name, Forward forward) const
    {
        TraceCall call(_core, [&](std::string& s) {
            s += name;
            s += "()";
        });
        return finish(call, forward);
    }

    void tracedBody(const Item& e) { P::body(e); }
    void tracedWhileCond(bool /*goOn*/) const {}
    void tracedAnswer(std::string& /*s*/) const {}

    mutable TraceCore _core;
    TracingEnumerator<Item> _tracing;

private:
    template <typename Forward>
    static auto finish(TraceCall& call, Forward& forward)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Forward&>>) {
            forward();
        } else {
            auto r = forward();
            call.result([&](std::string& s) { describe(s, r, 0); });
            return r;
        }
    }
};

// The hooks of the pattern that P derives from, beyond Procedure's.
template <typename P, typename Pattern>
class TracedHooks;

template <typename P, typename Item>
class TracedHooks<P, Procedure<Item>> : public TracedBase<P, Item> {
public:
    using TracedBase<P, Item>::TracedBase;
};

template <typename P, typename Item, typename Range>
class TracedHooks<P, Summation<Item, Range>> : public TracedBase<P, Item> {
public:
    using TracedBase<P, Item>::TracedBase;

protected:
    bool cond(const Item& e) const override
    {
        return this->traced("cond", e, [&] { return P::cond(e); });
    }
    void add(const Item& e) override
    {
        this->traced("add", e, [&] { P::add(e); });
    }

    void tracedAnswer(std::string& s) const
    {
        s += ", result() ";
        describe(s, *this->_result, 0);
    }
};

template <typename P, typename Item, typename Value, typename Compare>
class TracedHooks<P, MaxSearch<Item, Value, Compare>> : public TracedBase<P, Item> {
public:
    using TracedBase<P, Item>::TracedBase;

protected:
    Value func(const Item& e) const override
    {
        Value v = this->traced("func", e, [&] { return P::func(e); });
        _value = v;
        return v;
    }
    bool cond(const Item& e) const override
    {
        const bool accepted = this->traced("cond", e, [&] { return P::cond(e); });
        _accepted = accepted;
        return accepted;
    }

    // body(), and its comparison told from what it left: a new best value is
    // a true, the same one a false, unless the values are equal.
    void tracedBody(const Item& e)
    {
        const bool had = this->_l;
        const Value best = this->_opt;
        _value.reset();
        _accepted.reset();
        P::body(e);
        if (!_value || !_accepted.value_or(false)) {
            return;
        }
        const bool kept = had ? compared(*_value, best) : this->_l;
        TraceCall line(this->_core, [&](std::string& s) {
            if (had) {
                s += "compare(";
                describe(s, *_value, 0);
                s += ", ";
                describe(s, best, 0);
                s += ')';
            } else {
                s += "kept (the first accepted)";
            }
        });
        if (had) {
            line.result([&](std::string& s) { s += kept ? "true, kept" : "false"; });
        }
        if (kept) {
            _keptAt = this->_core.position();
        }
    }

    void tracedAnswer(std::string& s) const
    {
        s += ", found() ";
        describe(s, this->_l, 0);
        if (this->_l) {
            s += ", opt() ";
            describe(s, this->_opt, 0);
            s += ", optElem() ";
            describe(s, this->_optelem, _keptAt);
        }
    }

private:
    bool compared(const Value& value, const Value& best)
    {
        if constexpr (std::equality_comparable<Value>) {
            const bool taken = this->_opt == value;
            if (taken && !(best == value)) {
                return true;
            }
            if (!taken && this->_opt == best) {
                return false;
            }
        }
        return this->_better(value, best);
    }

    mutable std::optional<Value> _value;
    mutable std::optional<bool> _accepted;
    std::size_t _keptAt = 0;
};

template <typename P, typename Item>
class TracedHooks<P, LinearSearch<Item>> : public TracedBase<P, Item> {
public:
    using TracedBase<P, Item>::TracedBase;

protected:
    bool cond(const Item& e) const override
    {
        return this->traced("cond", e, [&] { return P::cond(e); });
    }

    void tracedWhileCond(bool goOn) const
    {
        if (!goOn && this->_elem) {
            _foundAt = this->_core.position();
        }
    }
    void tracedAnswer(std::string& s) const
    {
        s += ", found() ";
        describe(s, this->_elem.has_value(), 0);
        if (this->_elem) {
            s += ", elem() ";
            describe(s, *this->_elem, _foundAt);
        }
    }

private:
    mutable std::size_t _foundAt = 0;
};

} // namespace patterns::detail

// What Traced traces: a class derived from Procedure, Summation, Counting,
// MaxSearch or LinearSearch that defines every hook and is not final.
// clang-format off
template <typename P>
concept Traceable = std::is_class_v<P> && requires(P* p) { patterns::detail::patternOf(p); } &&
    !std::is_abstract_v<P> && !std::is_final_v<P>;
// clang-format on

// P, whose run() writes every call it makes, hook or enumerator operation,
// with its argument and result, to the stream of its TraceTo. Each override
// calls P's hook once, so P answers as it does untraced.
template <Traceable P>
class Traced final : public patterns::detail::TracedHooks<P, patterns::detail::PatternOf<P>> {
    using Base = patterns::detail::TracedHooks<P, patterns::detail::PatternOf<P>>;
    using Item = patterns::detail::ItemOf<P>;
    using Pattern = patterns::detail::PatternOf<P>;

    // Whether Traced can call every hook of P that it traces.
    static consteval bool reachable()
    {
        // clang-format off
        return requires(Traced& t, const Traced& c, const Item& e) {
            t.P::init(); t.P::first(); t.P::body(e); c.P::whileCond(e); c.P::loopCond(); t.P::run();
            t.P::addEnumerator(nullptr);
        } && (std::is_same_v<Pattern, Procedure<Item>> || requires(const Traced& c, const Item& e) { c.P::cond(e); }) &&
            (!patterns::detail::isSummation<Pattern> || requires(Traced& t, const Item& e) { t.P::add(e); }) &&
            (!patterns::detail::isMaxSearch<Pattern> || requires(const Traced& c, const Item& e) { c.P::func(e); });
        // clang-format on
    }

public:
    // Makes P from args; to.out must outlive it.
    template <typename... Args>
    requires std::constructible_from<P, Args...>
    explicit Traced(const TraceTo& to, Args&&... args) : Base(to, std::forward<Args>(args)...)
    {
        static_assert(reachable(), "Traced: P declares a hook private (the error below names it): make it protected");
    }

    void run() override
    {
        patterns::detail::TraceCall call(this->_core, [&](std::string& s) {
            s += "run ";
            s += this->_core.name();
        });
        const patterns::detail::TraceCore::Run walk(this->_core, call.depth());
        try {
            P::run();
        } catch (...) {
            call.result([&](std::string& s) {
                patterns::detail::appendCount(s, this->_core.walked());
                s += ", throws";
            });
            throw;
        }
        call.result([&](std::string& s) {
            patterns::detail::appendCount(s, this->_core.walked());
            this->tracedAnswer(s);
        });
    }

    void addEnumerator(Enumerator<Item>* en) override
    {
        const patterns::detail::TraceCall call(this->_core, [&](std::string& s) {
            s += this->_core.name();
            s += en == nullptr ? ".addEnumerator(nullptr)" : ".addEnumerator(enumerator)";
        });
        this->_tracing.trace(en);
        P::addEnumerator(en == nullptr ? nullptr : &this->_tracing);
    }

protected:
    void init() override
    {
        this->traced("init", [&] { P::init(); });
    }
    void first() override
    {
        this->traced("first", [&] { P::first(); });
    }
    void body(const Item& e) override
    {
        this->traced("body", e, [&] { this->tracedBody(e); });
    }
    bool whileCond(const Item& current) const override
    {
        const bool goOn = this->traced("whileCond", current, [&] { return P::whileCond(current); });
        this->tracedWhileCond(goOn);
        return goOn;
    }
    bool loopCond() const override
    {
        return this->traced("loopCond", [&] { return P::loopCond(); });
    }
};

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
