#pragma once

#include <QtCore/QObject>

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace plunio {

namespace detail {

template <typename F, typename Tuple, typename Sequence>
struct InvocableWithPrefix;
template <typename F, typename Tuple, std::size_t... I>
struct InvocableWithPrefix<F, Tuple, std::index_sequence<I...>>
    : std::is_invocable<F &, std::tuple_element_t<I, Tuple> &...> {};

template <typename F, typename Tuple, std::size_t... I>
void callWith(F &f, Tuple &args, std::index_sequence<I...>)
{
    f(std::get<I>(args)...);
}

// Calls f with as many of the leading arguments as it takes.
template <std::size_t N, typename F, typename Tuple>
void callWithLongestPrefix(F &f, Tuple &args)
{
    if constexpr (InvocableWithPrefix<F, Tuple, std::make_index_sequence<N>>::value) {
        callWith(f, args, std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the slot cannot be called with the signal's arguments");
        if constexpr (N > 0)
            callWithLongestPrefix<N - 1>(f, args);
    }
}

} // namespace detail

// Connects slot to the first emission of signal only: the connection is dropped before slot
// runs, so a slot that emits the signal again is not called twice. The slot takes the leading
// arguments of the signal (or none). context ends the connection early when it is destroyed.
template <typename Sender, typename Signal, typename Slot>
QMetaObject::Connection connectOnce(Sender *sender, Signal signal, const QObject *context, Slot slot)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(sender, signal, context,
                                   [connection, slot = std::move(slot)](auto &&...args) mutable -> void {
                                       QObject::disconnect(*connection);
                                       auto tuple = std::forward_as_tuple(args...);
                                       detail::callWithLongestPrefix<sizeof...(args)>(slot, tuple);
                                   });
    return *connection;
}

} // namespace plunio
