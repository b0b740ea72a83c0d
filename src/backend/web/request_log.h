#pragma once

#include "backend/web/web_request.h"

namespace velmora::backend {

/// Writes what a request sends and receives, so that it can be followed and repeated by hand. No secret gets through.
class RequestLog {
public:
    /// Begins every line, and is the log channel of those that reach the game's log.
    static constexpr std::string_view Tag = "Velmora.Web.Client";

    /// An EmptyLogger is as good as none: no line is even built.
    RequestLog(std::shared_ptr<ILogger> logger, HttpWebRequest request)
        : logger_(dynamic_cast<EmptyLogger*>(logger.get()) ? nullptr : std::move(logger)),
          request_(std::move(request)) {}

    void Sent() const;
    void Answered(const HttpWebResponse& response) const;
    void Unanswered() const;
    void Retrying(std::chrono::milliseconds wait, int retry, int maxRetries) const;

private:
    std::shared_ptr<ILogger> logger_;
    HttpWebRequest request_;
};

/// The body as the log shows it: in JSON, every member whose name holds "password" or "token" is masked.
std::string MaskedBody(const std::string& body);

/// Hands the request log to the game's log.
class EditorWebClientLogger final : public ILogger {
public:
    explicit EditorWebClientLogger(bool debug) : debug_(debug) {}

    void Write(std::string_view tag, std::string_view message) override;

private:
    bool debug_;
};

}  // namespace velmora::backend
