// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/gltf_file.h"
#include "scene/scene_fixture.h"
#include "view/baseboard.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A JSON value as a small reader of our own sees it.
struct Json {
    enum Kind { Null, Bool, Number, Text, Array, Object } kind = Null;
    // A Bool is kept here too, as 1 or 0.
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // Throws where a lookup fails, so that a missing member ends the test with its name instead of
    // passing as an empty value.
    const Json& operator[](const std::string& name) const {
        const auto found = members.find(name);
        if (kind != Object || found == members.end()) {
            throw std::runtime_error("no member " + name);
        }
        return found->second;
    }
    const Json& operator[](size_t i) const {
        if (kind != Array || i >= items.size()) {
            throw std::runtime_error("no item " + std::to_string(i));
        }
        return items[i];
    }
    bool has(const std::string& name) const { return members.count(name) > 0; }
    size_t size() const { return kind == Array ? items.size() : members.size(); }
    // For counts, offsets and indices: -1 or 2.5 throws before the cast, so a negative offset does
    // not turn into a huge one.
    uint64_t whole() const {
        if (kind != Number || number < 0 || number != std::floor(number)) {
            throw std::runtime_error("not a whole number");
        }
        return static_cast<uint64_t>(number);
    }
};

// Reads by recursive descent: read() looks at the next character and calls itself for the values
// inside objects and arrays, while at_ moves forward only. The first error throws. Just a view of
// the text is kept, so the text must outlive the reader.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    Json document() {
        Json value = read();
        // Blanks may follow the value, since glTF pads its JSON chunk with spaces to a multiple of
        // four bytes.
        blanks();
        if (at_ != text_.size()) {
            fail("text after the document");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& why) {
        throw std::runtime_error(why + " at " + std::to_string(at_));
    }
    void blanks() {
        while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_])) {
            ++at_;
        }
    }
    // Skips blanks even if the character is not there. That is harmless between tokens but would
    // lose spaces inside a string, so string() walks its text itself.
    bool take(char c) {
        blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) {
            fail(std::string("expected ") + c);
        }
    }
    std::string string() {
        expect('"');
        std::string out;
        // Stops at the closing quote or at the end of the text; the expect() after the loop tells
        // the two apart.
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                fail("escapes are not written");
            }
            out += text_[at_++];
        }
        expect('"');
        return out;
    }
    Json read() {
        Json value;
        blanks();
        if (at_ >= text_.size()) {
            fail("end of text");
        }
        const char c = text_[at_];
        if (c == '{') {
            value.kind = Json::Object;
            ++at_;
            // An empty object ends here. Otherwise a member must follow each comma, so a comma
            // before the closing brace fails where string() expects a quote.
            if (!take('}')) {
                do {
                    const std::string name = string();
                    expect(':');
                    // emplace() keeps the first member of a name and reports the second, which
                    // makes a duplicate an error.
                    if (!value.members.emplace(name, read()).second) {
                        fail("member twice: " + name);
                    }
                } while (take(','));
                expect('}');
            }
        } else if (c == '[') {
            value.kind = Json::Array;
            ++at_;
            if (!take(']')) {
                do {
                    value.items.push_back(read());
                } while (take(','));
                expect(']');
            }
        } else if (c == '"') {
            value.kind = Json::Text;
            value.text = string();
        } else if (text_.substr(at_, 4) == "true" || text_.substr(at_, 5) == "false") {
            value.kind = Json::Bool;
            value.number = c == 't';
            at_ += c == 't' ? 4 : 5;
        } else {
            value.kind = Json::Number;
            // std::stod takes a string and not a view, hence the copy of at most 40 characters.
            // From "12.5,3" it uses 4, and at_ stops at the comma. Text that is no number, null
            // included, makes it throw.
            const std::string rest(text_.substr(at_, 40));
            size_t used = 0;
            value.number = std::stod(rest, &used);
            at_ += used;
        }
        return value;
    }

    std::string_view text_;
    size_t at_ = 0;
};

uint32_t word(const std::string& bytes, size_t at) {
    // Copied and not cast, so that the offset need not be aligned. The bytes are taken in the
    // machine's order, which fits glTF's little-endian words on a little-endian machine.
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// A binary glTF file read back and checked against the format's rules as it is read.
struct Glb {
    explicit Glb(const std::string& file) {
        // The 12-byte header and the 8-byte head of the JSON chunk make 20 bytes. The size is
        // tested first, so a shorter file is refused before its words are read.
        if (file.size() < 20 || word(file, 0) != 0x46546C67 || word(file, 4) != 2 ||
            word(file, 8) != file.size()) {
            throw std::runtime_error("bad header");
        }
        const uint32_t jsonLength = word(file, 12);
        if (word(file, 16) != 0x4E4F534A || jsonLength % 4 != 0 || 20 + jsonLength > file.size()) {
            throw std::runtime_error("bad JSON chunk");
        }
        json = JsonReader(std::string_view(file).substr(20, jsonLength)).document();
        const size_t binAt = 20 + jsonLength;
        // The BIN chunk is optional, and without it bin stays empty. If it is there, it must end
        // exactly where the file ends.
        if (binAt < file.size()) {
            const uint32_t binLength = word(file, binAt);
            if (word(file, binAt + 4) != 0x004E4942 || binLength % 4 != 0 ||
                binAt + 8 + binLength != file.size()) {
                throw std::runtime_error("bad BIN chunk");
            }
            bin = file.substr(binAt + 8, binLength);
        }
    }

    // The bytes of an accessor, checked to lie within its view and the view within the buffer.
    std::string_view accessorBytes(size_t index, size_t& count, size_t& size) const {
        const Json& a = json["accessors"][index];
        const Json& view = json["bufferViews"][a["bufferView"].whole()];
        const uint64_t component = a["componentType"].whole();
        const std::string& type = a["type"].text;
        // Two component types are taken, both of four bytes; another gives size 0, which is
        // refused below. A VEC3 element has 3 * 4 = 12 bytes.
        size = (component == 5126 || component == 5125 ? 4 : 0) * (type == "VEC3" ? 3 : 1);
        count = a["count"].whole();
        const uint64_t offset = view["byteOffset"].whole(), length = view["byteLength"].whole();
        const uint64_t buffer = json["buffers"][view["buffer"].whole()]["byteLength"].whole();
        // The buffer may be shorter than the chunk, which can end in padding, but not longer. The
        // accessor is taken to start where its view starts, so its bytes are held against the
        // view's whole length.
        if (size == 0 || offset % 4 != 0 || offset + length > buffer || buffer > bin.size() ||
            count * size > length) {
            throw std::runtime_error("accessor out of its buffer");
        }
        return std::string_view(bin).substr(offset, count * size);
    }

    std::vector<float> floats(size_t index) const {
        size_t count = 0, size = 0;
        const std::string_view bytes = accessorBytes(index, count, size);
        // One float for each component: 5 VEC3 elements have 60 bytes and give 15 floats.
        std::vector<float> out(count * size / 4);
        std::memcpy(out.data(), bytes.data(), bytes.size());
        return out;
    }

    std::vector<uint32_t> indices(size_t index) const {
        size_t count = 0, size = 0;
        const std::string_view bytes = accessorBytes(index, count, size);
        // Room for one word an element, so the accessor must be a scalar one.
        std::vector<uint32_t> out(count);
        std::memcpy(out.data(), bytes.data(), bytes.size());
        return out;
    }

    // Both members own their data, so a Glb can be made from a temporary string, as the tests do.
    Json json;
    std::string bin;
};

// Gathers the pieces that WriteGlb hands to its sink, which returns true to go on, and holds the
// length against the size that GlbFileSize foretells.
std::string glbOf(const LayoutMesh& mesh) {
    std::string file;
    EXPECT_TRUE(WriteGlb(mesh, [&file](std::string_view piece) {
        file += piece;
        return true;
    }));
    EXPECT_EQ(file.size(), GlbFileSize(mesh));
    return file;
}

TEST_F(SceneTest, TheGltfFileHoldsTheMeshByTheFormatsRules) {
    state.frame = FrameOfBaseboard({RectangleShape(-200, -200, 2000, 1200)});
    root()->x = 5000.0;
    root()->y = 3000.0;
    root()->z = 20.0;
    TrackNode* end = lay(lay(lay(root(), turnout), curve), straight);
    end->flags |= kFixedZ | kHidden;
    end->z = 40.0;
    lay(root(1), cross);
    place();
    const LayoutMesh mesh = build();
    const Glb glb(glbOf(mesh));
    const Json& json = glb.json;
    EXPECT_EQ(json["asset"]["version"].text, "2.0");
    ASSERT_EQ(json["nodes"].size(), mesh.groups.size());
    ASSERT_EQ(json["scenes"][0]["nodes"].size(), mesh.groups.size());
    // Each mesh material has two entries, plain and hidden, at 2 * material + hidden: rails at 2,
    // hidden rails at 3, which are blended.
    ASSERT_EQ(json["materials"].size(), 10u);
    EXPECT_EQ(json["materials"][2]["name"].text, "rails");
    EXPECT_EQ(json["materials"][3]["alphaMode"].text, "BLEND");
    // Counts the groups that have primitives. A group without them still has a node but no mesh,
    // so from there on the node and mesh indices differ.
    size_t meshIndex = 0;
    for (size_t g = 0; g < mesh.groups.size(); ++g) {
        const MeshGroup& group = mesh.groups[g];
        const Json& node = json["nodes"][g];
        EXPECT_EQ(node["name"].text, group.name);
        // Compared exactly, so the number must be written with enough digits to read back as the
        // same double.
        EXPECT_EQ(node["translation"][0].number, mesh.originX / 1000.0);
        EXPECT_EQ(node["translation"][2].number, -mesh.originY / 1000.0);
        if (group.primitives.empty()) {
            EXPECT_FALSE(node.has("mesh"));
            continue;
        }
        ASSERT_EQ(node["mesh"].whole(), meshIndex);
        const Json& primitives = json["meshes"][meshIndex++]["primitives"];
        ASSERT_EQ(primitives.size(), group.primitives.size());
        for (size_t k = 0; k < group.primitives.size(); ++k) {
            const MeshPrimitive& p = group.primitives[k];
            const Json& read = primitives[k];
            EXPECT_EQ(read["mode"].whole(), 4u);
            EXPECT_EQ(read["material"].whole(), 2 * static_cast<size_t>(p.material) + p.hidden);
            const size_t positionAccessor = read["attributes"]["POSITION"].whole();
            const std::vector<float> places = glb.floats(positionAccessor);
            const std::vector<float> grades = glb.floats(read["attributes"]["_GRADE"].whole());
            const std::vector<uint32_t> indices = glb.indices(read["indices"].whole());
            ASSERT_EQ(places.size(), 3 * p.vertices.size());
            ASSERT_EQ(grades.size(), p.vertices.size());
            ASSERT_EQ(indices, p.indices);
            const Json& accessor = json["accessors"][positionAccessor];
            for (size_t axis = 0; axis < 3; ++axis) {
                // The bounds are read as doubles and must round to the very floats found in the
                // buffer. Each axis starts at its own offset and steps by 3.
                float low = places[axis], high = places[axis];
                for (size_t i = axis; i < places.size(); i += 3) {
                    low = std::min(low, places[i]);
                    high = std::max(high, places[i]);
                }
                EXPECT_EQ(static_cast<float>(accessor["min"][axis].number), low);
                EXPECT_EQ(static_cast<float>(accessor["max"][axis].number), high);
            }
            for (const uint32_t i : indices) {
                ASSERT_LT(i, p.vertices.size());
            }
            // Metres, y up, the plan's y along -z.
            for (size_t i = 0; i < p.vertices.size(); ++i) {
                const MeshVertex& v = p.vertices[i];
                EXPECT_NEAR(places[3 * i] * 1000.0, v.x, 1e-3);
                EXPECT_NEAR(places[3 * i + 1] * 1000.0, v.z, 1e-3);
                EXPECT_NEAR(-places[3 * i + 2] * 1000.0, v.y, 1e-3);
                EXPECT_EQ(grades[i], v.grade);
            }
        }
    }
    // Fails if the file holds a mesh that no node refers to.
    EXPECT_EQ(meshIndex, json["meshes"].size());
}

TEST_F(SceneTest, AGltfFileWithoutTrianglesHasNoBuffer) {
    MeshOptions options;
    // One layer without track is left: its node is written, but there are no triangles to put in a
    // buffer.
    options.layers.fill(false);
    options.layers[0] = true;
    const Glb glb(glbOf(build(options)));
    EXPECT_EQ(glb.json["nodes"].size(), 1u);
    EXPECT_FALSE(glb.json.has("buffers"));
    EXPECT_TRUE(glb.bin.empty());
}

TEST_F(SceneTest, ARefusingSinkStopsTheGltfFile) {
    lay(root(), straight);
    place();
    int pieces = 0;
    EXPECT_FALSE(WriteGlb(build(), [&pieces](std::string_view) {
        ++pieces;
        return false;
    }));
    // The first refusal must be the last call, with no further piece offered.
    EXPECT_EQ(pieces, 1);
}

} // namespace
