#pragma once

// All that the header of a stored record needs; see Json.h.
namespace PlexaGames {

class JsonFields;
template <class Base> class JsonSubtypes;

}  // namespace PlexaGames
