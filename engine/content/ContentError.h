#pragma once
// A problem found while reading content: where it is and what is wrong.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentError {
    std::string file;     // the file's path under content/
    std::string object;   // the object's path in the file, root name first ("Room/Saw3/Blade"); may be empty
    std::string field;    // "Saw.Rotor.angularSpeed", "bodies[2]", "position"; may be empty
    std::string message;  // what is wrong

    // "rooms/room-01.json: object 'Room/Saw3', field 'Saw.Rotor.angularSpeed': expected a number, got ..."
    std::string ToString() const;
};

// " (did you mean 'speed'?)" when one of the names is close to the wanted one, else "".
std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& names);

}  // namespace engine
