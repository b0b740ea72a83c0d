/*
 * Command-line tool that writes one PNG contact sheet. Main parses the arguments into a Request,
 * Draw picks the kind of sheet from it and renders it, and the result is saved. People sheets read
 * the prefix argument as a theme; the others look up content keys with it.
 */
#include <CLI/CLI.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/device/window.h"
#include "engine/render/model_data.h"
#include "engine/scene/world.h"
#include "people_sheets.h"

namespace {

using namespace velmora;

struct Request {
    std::string prefixes;
    std::string file;
    bool showsClips = false;
    std::string model;
    int faces = 0;
    int strangers = 0;
    int expressions = 0;
    gallery::SheetOptions options;
};

void Describe(CLI::App& app, Request& request) {
    app.add_option("prefix", request.prefixes, "What the keys begin with; commas part several")->required();
    app.add_option("file", request.file, "The PNG file to write")->required();
    auto* on = app.add_option("--on", request.model, "The model that plays the clips");
    // Clips have no body of their own, so the parser refuses this flag unless a model is named as
    // well.
    app.add_flag("--clips", request.showsClips, "Show clips at four moments, not models")->needs(on);
    app.add_option("--faces", request.faces, "Show so many faces of the theme that is named in place of a prefix");
    app.add_option("--strangers", request.strangers, "The same, from head to foot");
    app.add_option("--expressions", request.expressions, "The same, each with every expression");
    app.add_option("--size", request.options.size, "Pixels of one picture")->check(CLI::Range(16, 2048));
    // Views are parted by commas within one argument, as in 0,90,180. Taking no further arguments
    // keeps the option from swallowing the prefix or the file that follows it.
    app.add_option("--yaw", request.options.yaws, "Degrees round from the front; commas part several views")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--pitch", request.options.pitch, "Degrees from above");
    app.add_option("--columns", request.options.columns, "Pictures in a row");
    // The leading exclamation mark makes the flag store false, which turns the default of true
    // off.
    app.add_flag("!--no-captions", request.options.hasCaptions, "Leave out the names");
}

// The window is made before the world and outlives it, and both last until the sheet is composed.
// If several people counts are given, expressions win over faces, and faces over strangers.
Image Draw(const Request& request) {
    const Window window({.title = "Preview", .offscreen = true});
    World world;
    if (request.expressions > 0)
        return gallery::ExpressionSheet(request.prefixes, request.expressions, request.options);
    if (request.faces > 0)
        return gallery::StrangerSheet(request.prefixes, request.faces, gallery::Framing::Portrait, request.options);
    if (request.strangers > 0)
        return gallery::StrangerSheet(request.prefixes, request.strangers, gallery::Framing::WholeBody,
                                      request.options);

    std::vector<std::string> keys;
    std::istringstream prefixes(request.prefixes);
    for (std::string prefix; std::getline(prefixes, prefix, ',');) {
        const auto found = request.showsClips ? AnimationClipKeys(prefix) : ModelKeys(prefix);
        // One prefix without a match stops the whole run, even if the others found keys.
        if (found.empty()) throw KeyNotFoundException(fmt::format("No key begins with \"{}\"", prefix));
        keys.insert(keys.end(), found.begin(), found.end());
    }

    return request.showsClips ? gallery::ClipSheet(keys, request.model, request.options)
                              : gallery::ModelSheet(keys, request.options);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes a contact sheet of models or animation clips.", "vantrel-preview");
    Request request;
    Describe(app, request);
    // Returns from main at once on bad arguments or a call for help, with the parser's own exit
    // code.
    CLI11_PARSE(app, argc, argv);

    try {
        // The sheet is drawn in full before saving starts, so an error while drawing leaves the
        // output file untouched.
        Draw(request).SavePng(request.file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
