/*
 * Builds a value tree from XML parser events. Start tags open containers or begin collecting text,
 * end tags complete a value, and add() hands it to the innermost open container or makes it the
 * root. For a dict holding key "a" and integer 5, the dictionary is pushed, "a" waits as its key,
 * 5 is inserted under it, and the closing tag pops the dictionary into the root. Both readers
 * share build(), which returns the tree only if the XML and the structure are both sound.
 */
#include "platform/io/PropertyList.h"

#include <cstring>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/io/SaxDelegate.h"
#include "platform/io/SaxParser.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "PropertyList";
// Values are destroyed recursively, so a hostile file must not nest without bound.
constexpr std::size_t kMaxDepth = 256;

struct LeafElement {
    const char* name;
    PlistValue::Kind kind;
};

constexpr LeafElement kLeafElements[] = {
    {"string", PlistValue::Kind::String}, {"integer", PlistValue::Kind::Integer},
    {"real", PlistValue::Kind::Real},     {"true", PlistValue::Kind::Boolean},
    {"false", PlistValue::Kind::Boolean}, {"date", PlistValue::Kind::Date},
    {"data", PlistValue::Kind::Data},
};

const LeafElement* findLeaf(const char* name) {
    for (const LeafElement& leaf : kLeafElements)
        if (std::strcmp(name, leaf.name) == 0) return &leaf;
    return nullptr;
}

bool isContainer(const char* name) { return std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0; }

// Builds the tree from the parser's events. Containers being filled sit on a stack; a
// finished value goes into the container below it, or becomes the root. The first mistake
// in the structure is kept and everything after it ignored.
class TreeBuilder : public SaxDelegate {
public:
    void startElement(void* ctx, const char* name, const char**) override {
        if (!mError.empty()) return;
        // Keys and leaves hold text only, so an element inside one is a mistake. This also means
        // the next end tag belongs to the text being collected.
        if (mCollecting != Collecting::Nothing) {
            fail(ctx, std::string("<") + name + "> inside a text element");
        } else if (std::strcmp(name, "plist") == 0) {
            // Accepted only as the very first element; the wrapper itself is optional, since a
            // value may start the document.
            if (mSeenElement) fail(ctx, "<plist> inside another element");
        } else if (isContainer(name)) {
            // Checked before the push, so at most kMaxDepth containers are open at once.
            if (mOpen.size() >= kMaxDepth) return fail(ctx, "nested too deeply");
            mOpen.push_back({name[0] == 'd' ? PlistValue::dictionary() : PlistValue::array(), {}, false});
        } else if (std::strcmp(name, "key") == 0) {
            // A key is valid only directly in a dictionary that is not still waiting for the value
            // of the previous key.
            if (mOpen.empty() || !mOpen.back().container.isDictionary() || mOpen.back().hasKey)
                return fail(ctx, "<key> where a value belongs");
            beginText(Collecting::Key, PlistValue::Kind::None);
        } else if (const LeafElement* leaf = findLeaf(name)) {
            beginText(Collecting::Leaf, leaf->kind);
        } else {
            fail(ctx, std::string("unknown element <") + name + ">");
        }
        mSeenElement = true;
    }

    void endElement(void* ctx, const char* name) override {
        if (!mError.empty()) return;
        // Collecting ends here whatever the tag, so blanks between elements are not gathered by
        // textHandler().
        Collecting collected = std::exchange(mCollecting, Collecting::Nothing);
        if (collected == Collecting::Key) {
            mOpen.back().key = std::move(mText);
            mOpen.back().hasKey = true;
        } else if (collected == Collecting::Leaf) {
            // <true/> and <false/> read as their own names.
            if (mLeafKind == PlistValue::Kind::Boolean) mText = name;
            add(ctx, PlistValue::leaf(mLeafKind, std::move(mText)));
        } else if (isContainer(name)) {
            // mOpen cannot be empty here: the parser delivers only matching end tags, and a start
            // tag that was refused set mError, which stops this method earlier.
            if (mOpen.back().hasKey) return fail(ctx, "key \"" + mOpen.back().key + "\" has no value");
            // The container is moved out and popped before add(), so that add() sees its parent on
            // top, or an empty stack for the root.
            PlistValue finished = std::move(mOpen.back().container);
            mOpen.pop_back();
            add(ctx, std::move(finished));
        }
    }

    void textHandler(void*, const char* text, int length) override {
        // Appends, because one text can arrive in several calls.
        if (mCollecting != Collecting::Nothing) mText.append(text, static_cast<std::size_t>(length));
    }

    const std::string& error() const { return mError; }
    bool hasRoot() const { return mHasRoot; }
    // Leaves the builder's root moved from, so call it once, after parsing.
    PlistValue takeRoot() { return std::move(mRoot); }

private:
    // A container still being filled. hasKey marks that key holds a name whose value has not come
    // yet; arrays leave it false.
    struct Open {
        PlistValue container;
        std::string key;
        bool hasKey = false;
    };

    enum class Collecting { Nothing, Key, Leaf };

    void beginText(Collecting what, PlistValue::Kind kind) {
        mCollecting = what;
        mLeafKind = kind;
        mText.clear();
    }

    void add(void* ctx, PlistValue value) {
        if (mOpen.empty()) {
            // The stack is empty again once the root is complete, so another value at this level
            // is refused.
            if (mHasRoot) return fail(ctx, "a second root value");
            mRoot = std::move(value);
            mHasRoot = true;
            return;
        }
        Open& top = mOpen.back();
        if (top.container.isArray()) {
            top.container.append(std::move(value));
        } else if (!top.hasKey) {
            fail(ctx, "a dictionary value without a key");
        } else {
            top.container.insert(top.key, std::move(value));
            // Uses up the key, so the next value needs a key of its own.
            top.hasKey = false;
        }
    }

    void fail(void* ctx, std::string message) {
        // The event context is the running parser, which knows the line. A non-empty mError is
        // also the flag that makes later start and end events return at once.
        mError = "line " + std::to_string(static_cast<SaxParser*>(ctx)->currentLine()) + ": " + message;
    }

    std::vector<Open> mOpen;
    PlistValue mRoot;
    bool mHasRoot = false;
    bool mSeenElement = false;
    Collecting mCollecting = Collecting::Nothing;
    PlistValue::Kind mLeafKind = PlistValue::Kind::None;
    std::string mText;
    std::string mError;
};

// `parse` runs the parser over the document and returns whether the XML was well-formed;
// the parser has then logged what went wrong.
template <class Parse>
PlistValue build(const std::string& label, Parse parse) {
    TreeBuilder builder;
    SaxParser parser;
    parser.setDelegator(&builder);
    // Checked first: after an XML error the tree may be half built, and it is dropped even if the
    // builder found no mistake.
    if (!parse(parser)) return {};
    if (builder.error().empty() && !builder.hasRoot()) {
        Log::debug(kLogTag, "Property list %s holds no value", label.c_str());
        return {};
    }
    if (!builder.error().empty()) {
        Log::debug(kLogTag, "Malformed property list %s, %s", label.c_str(), builder.error().c_str());
        return {};
    }
    return builder.takeRoot();
}

}  // namespace

PlistValue PropertyList::readFile(const std::string& path) {
    return build(path, [&](SaxParser& parser) { return parser.parse(path.c_str()); });
}

PlistValue PropertyList::readBuffer(const char* data, std::size_t length) {
    return build("in memory", [&](SaxParser& parser) { return parser.parseBuffer(data, length); });
}

}  // namespace platform
