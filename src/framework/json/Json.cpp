#include "framework/json/Json.h"

namespace PlexaGames {

void Describe(JsonFields& fields, Engine::Vec2& vector) {
    fields("x", vector.x);
    fields("y", vector.y);
}

void Describe(JsonFields& fields, Engine::Vec3& vector) {
    fields("x", vector.x);
    fields("y", vector.y);
    fields("z", vector.z);
}

void Describe(JsonFields& fields, Engine::Keyframe& key) {
    fields("time", key.time);
    fields("value", key.value);
    fields("tangentMode", key.tangentMode);
    fields("inTangent", key.inTangent);
    fields("outTangent", key.outTangent);
}

void Describe(JsonFields& fields, Engine::Curve& curve) {
    fields("keys", curve.keys);
    fields("preWrapMode", curve.preWrapMode);
    fields("postWrapMode", curve.postWrapMode);
}

}  // namespace PlexaGames

namespace PlexaGames::JsonForms {

void WriteInstance(JsonWriter& writer, const JsonFamily& family, const std::type_info& type, const void* object) {
    const JsonFamily::Member& member = family.ByType(type);
    writer.BeginObject();
    if (writer.Identify(object)) {
        if (family.NeedsTag(member)) {
            writer.Key("$type");
            writer.String(member.name);
        }
        JsonFields fields(writer);
        member.describe(fields, const_cast<void*>(object));
    }
    writer.EndObject();
}

// The result points at the part of the object that has the family's declared type.
std::shared_ptr<void> ReadInstance(const JsonReader::Scope& scope, const JsonFamily& family) {
    if (scope.json->IsNull()) return nullptr;
    if (scope.shared != nullptr && scope.shared->instance) {
        const std::shared_ptr<void>& instance = scope.shared->instance;
        return {instance, family.ByType(*scope.shared->type).toBase(instance.get())};
    }
    const JsonFamily::Member& member = family.ByTag(scope.typeTag);
    scope.ClaimAs(*member.type);
    const std::shared_ptr<void> instance = member.create();
    JsonFields fields(scope.reader, *scope.json);
    member.describe(fields, instance.get());
    // Only a finished object can be referred to, so that no text can tie records into a ring that is never freed.
    if (scope.shared != nullptr) scope.shared->instance = instance;
    return {instance, member.toBase(instance.get())};
}

}  // namespace PlexaGames::JsonForms
