#pragma once

namespace plunio {

// Sets a member and tells whether it changed, so a setter emits its signal only on a change.
template<typename T>
bool assignField(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace plunio
