#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/storage/json.h"

// A record declares its members once, for reading and writing alike:
//
//   struct Child {
//     std::string name;
//     int age = 4;
//     void Fields(JsonFields& field) {
//       field("name", name);
//       field("age", age);
//     }
//   };
//
// A member is a bool, number, enum (as its number), string, Json, record, or a vector, optional or
// string-keyed map of those. One that is missing, null or of the wrong kind keeps its default; an
// item of the wrong kind in a list or a map is left out. Each of the wrong kind is counted.
namespace brinko {

/// How many values this thread has read that were of the wrong kind for their member: a file
/// whose reading adds to it lost some of what it held.
int JsonShapeFaults();

template <class T>
Json ToJson(const T& value);
template <class T>
void ReadJson(const Json& json, T& value);

class JsonFields final {
 public:
  static JsonFields Reading(const Json& source) { return {&source, nullptr}; }
  static JsonFields Writing(Json& target) { return {nullptr, &target}; }

  template <class T>
  void operator()(std::string_view key, T& member) {
    if (target) {
      target->Set(key, ToJson(member));
    } else {
      ReadJson((*source)[key], member);
    }
  }

 private:
  JsonFields(const Json* source, Json* target) : source(source), target(target) {}

  const Json* source;
  Json* target;
};

template <class T>
concept JsonRecord = requires(T record, JsonFields fields) { record.Fields(fields); };

namespace detail {
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };

void CountShapeFault();
}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (JsonRecord<T>) {
    Json object = Json::Object();
    JsonFields fields = JsonFields::Writing(object);
    // The one declaration serves reading too, so it cannot be const. Writing changes nothing.
    const_cast<T&>(value).Fields(fields);
    return object;
  } else if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return std::string_view(value);
  } else if constexpr (std::convertible_to<T, Json>) {
    return value;
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value)
      object.Set(key, ToJson(item));
    return object;
  } else {
    Json array = Json::Array();
    for (const typename T::value_type& item : value)
      array.Add(ToJson(item));
    return array;
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

/// Whether `json`, which is not null, is of a kind that a member of type T reads.
template <class T>
bool Fits(const Json& json) {
  if constexpr (std::same_as<T, Json>) {
    return true;
  } else if constexpr (JsonRecord<T> || detail::Map<T>) {
    return json.IsObject();
  } else if constexpr (std::same_as<T, bool>) {
    return json.IsBool() || json.IsNumber();
  } else if constexpr (std::is_enum_v<T> || std::integral<T> || std::floating_point<T>) {
    return json.IsNumber();
  } else if constexpr (std::convertible_to<std::string, T> && !detail::Optional<T>) {
    return json.IsString() || json.IsNumber();
  } else if constexpr (detail::Optional<T>) {
    return Fits<typename T::value_type>(json);
  } else {
    return json.IsArray();
  }
}

/// Overwrites in `value` what `json` holds and leaves the rest.
template <class T>
void ReadJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if (!Fits<T>(json)) {
    detail::CountShapeFault();
    return;
  }
  if constexpr (JsonRecord<T>) {
    JsonFields fields = JsonFields::Reading(json);
    value.Fields(fields);
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool(value);
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt(value);
  } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
    value = static_cast<T>(json.AsInt64(static_cast<int64_t>(value)));
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat(value);
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble(value);
  } else if constexpr (std::convertible_to<std::string, T> && !detail::Optional<T>) {
    if (!json.IsArray() && !json.IsObject()) value = json.AsString();
  } else if constexpr (detail::Optional<T>) {
    value = FromJson<typename T::value_type>(json);
  } else if constexpr (detail::Map<T>) {
    if (!json.IsObject()) return;
    value.clear();
    for (int at = 0; at < json.Count(); ++at) {
      if (json[at].IsNull() || Fits<typename T::mapped_type>(json[at])) {
        ReadJson(json[at], value[json.Keys()[at]]);
      } else {
        detail::CountShapeFault();
      }
    }
  } else {
    if (!json.IsArray()) return;
    value.clear();
    for (const Json& item : json.Items()) {
      if (item.IsNull() || Fits<typename T::value_type>(item)) {
        value.push_back(FromJson<typename T::value_type>(item));
      } else {
        detail::CountShapeFault();
      }
    }
  }
}

/// Absent when the text is not a JSON object.
template <JsonRecord T>
std::optional<T> ParseRecord(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  return FromJson<T>(*json);
}

}  // namespace brinko
