#pragma once

namespace platform {

// Receives the events of a SaxParser. `ctx` is the parser delivering them. Attributes come
// as a null-terminated array: name, value, name, value, ..., nullptr. Text may arrive in
// several pieces and is not null-terminated.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(void* ctx, const char* name, const char** attributes) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    virtual void textHandler(void* ctx, const char* text, int length) = 0;
};

}  // namespace platform
