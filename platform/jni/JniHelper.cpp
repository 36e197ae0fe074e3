/*
 * Finds the JNI environment of the calling thread, looks up static Java methods through it and
 * converts text between Java's UTF-16 and UTF-8. The VM pointer is a single variable for the whole
 * process: until it is set, getEnv fails, and getStaticMethodInfo with it. The two string
 * functions take the environment from their caller instead and share the surrogate range tests. A
 * Java exception raised by a failed lookup or string creation is cleared before the function
 * returns.
 */
#include "platform/jni/JniHelper.h"

#include <climits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "JniHelper";
constexpr char32_t kReplacement = 0xFFFD;

JavaVM* gJavaVM = nullptr;

// Detaches, when the thread ends, a thread that getEnv attached: a thread that ends attached
// would keep the VM from shutting down.
struct ThreadAttachment {
    // Stays null on a thread that was already attached when getEnv ran, such as one started by
    // Java, so the destructor leaves that thread's attachment alone.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment tAttachment;

// Most JNI calls are not allowed while an exception is pending, so this runs before any further
// call, even DeleteLocalRef.
void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

bool isHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool isLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { gJavaVM = vm; }

JavaVM* JniHelper::getJavaVM() { return gJavaVM; }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = gJavaVM;
    if (!vm) {
        Log::debug(kLogTag, "No Java VM is set: no JNI environment");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // GetEnv only reports the state and attaches nothing. A detached thread is the one status that
    // attaching can cure; others, such as an unsupported version, end in the error below.
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_OK) return env;
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
            tAttachment.vm = vm;
            return env;
        }
        Log::debug(kLogTag, "Cannot attach the thread to the Java VM");
        return nullptr;
    }
    Log::debug(kLogTag, "Cannot get the JNI environment (error %d)", static_cast<int>(status));
    return nullptr;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* name,
                                    const char* signature) {
    // Cleared first, so a failed lookup leaves nulls and not the values of an earlier one.
    info = {};
    if (!className || !name || !signature) {
        Log::debug(kLogTag, "Static method lookup without a class, name or signature");
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) return false;
    std::string path = className;
    for (char& c : path)
        if (c == '.') c = '/';
    jclass classID = env->FindClass(path.c_str());
    if (!classID) {
        clearPendingException(env);
        Log::debug(kLogTag, "Cannot find Java class %s", path.c_str());
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, name, signature);
    if (!methodID) {
        clearPendingException(env);
        // The caller gets no class reference on failure, so it is released here; on a natively
        // attached thread it could otherwise last until the detach.
        env->DeleteLocalRef(classID);
        Log::debug(kLogTag, "Cannot find static method %s%s of %s", name, signature, path.c_str());
        return false;
    }
    info = {env, classID, methodID};
    return true;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::u32string codes;
    codes.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        bool pairs = i + 1 < units.size() && isHighSurrogate(code) && isLowSurrogate(units[i + 1]);
        // Joins a pair and steps past its second half: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. The joined code lies above the surrogate ranges, so the test below
        // replaces unpaired halves only.
        if (pairs) code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        codes.push_back(isHighSurrogate(code) || isLowSurrogate(code) ? kReplacement : code);
    }
    return Utf8::encode(codes);
}

jstring JniHelper::newJString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::vector<jchar> units;
    units.reserve(text.size());
    for (char32_t code : Utf8::decode(text)) {
        if (isHighSurrogate(code) || isLowSurrogate(code)) code = kReplacement;
        if (code >= 0x10000) {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D
            // and lower ten bits 0x200 give DE00.
            code -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(code));
        }
    }
    // NewString takes a signed length, so a larger count must be refused before the cast.
    if (units.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::debug(kLogTag, "Text too long for a Java string (%zu characters)", units.size());
        return nullptr;
    }
    jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    if (!result) {
        clearPendingException(env);
        Log::debug(kLogTag, "Cannot create a Java string");
    }
    return result;
}

}  // namespace platform
