/*
 * Gathers one line per field a record could not take, in the thread's innermost live
 * FieldProblems. Open Scopes prefix those lines with the path of nested names.
 */
#include "foundation/JsonField.h"

namespace Wenlo {
namespace {

thread_local FieldProblems* collecting = nullptr;

// Long values are cut, so that one line stays one line.
std::string Shown(const nlohmann::ordered_json& value) {
    constexpr size_t kMaxShown = 80;
    // Invalid UTF-8 is replaced, because the default handler would throw here.
    std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "…";
    return text;
}

} // namespace

FieldProblems::FieldProblems() : previous_(collecting) {
    collecting = this;
}

FieldProblems::~FieldProblems() {
    // Puts the outer collector back, so nested ones must end in reverse order, on the thread that
    // began them.
    collecting = previous_;
}

void FieldProblems::Note(std::string_view field, std::string_view what) {
    if (collecting)
        collecting->lines_.push_back("field \"" + collecting->scope_ + std::string(field) + "\" " +
                                     std::string(what));
}

void FieldProblems::Report(std::string_view field, const nlohmann::ordered_json& value,
                           const nlohmann::ordered_json& fallback) {
    // Tested before Note tests it again, to spare both dumps when nothing collects.
    if (collecting)
        Note(field, "holds " + Shown(value) +
                        ", which it can't take; it takes the new-game value " + Shown(fallback));
}

void FieldProblems::ReportDropped(std::string_view field, const nlohmann::ordered_json& value) {
    if (collecting) Note(field, "holds " + Shown(value) + ", which can't be read; it is left out");
}

FieldProblems::Scope::Scope(std::string_view name)
    : length_(collecting ? collecting->scope_.size() : 0) {
    if (collecting) collecting->scope_ += std::string(name) + ".";
}

FieldProblems::Scope::~Scope() {
    // Cuts off the name and its dot: "a." (length 2) grew to "a.b." and is "a." again.
    if (collecting) collecting->scope_.resize(length_);
}

} // namespace Wenlo
