/*
 * Keeps one replaceable handler in a function-local static, created on first use, and runs it on
 * request.
 */
#include "shell/menus/BackRequest.h"

std::function<void()>& BackRequest::Handler() {
    static std::function<void()> handler;
    return handler;
}

void BackRequest::SetHandler(std::function<void()> handler) { Handler() = std::move(handler); }

void BackRequest::Ask() {
    if (Handler()) Handler()();
}

void BackRequest::ResetState() { Handler() = nullptr; }
