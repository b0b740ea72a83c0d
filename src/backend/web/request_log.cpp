/*
 * Builds the text for the stages of a request (sent, answered, unreachable, retrying) and hands it
 * to the logger. RunPipeline calls Sent after the request proxies and Answered after the response
 * proxy, while ExecuteWithRetries reports the failures and retries in between. The log holds a
 * handle on the request, not a snapshot, so URL, method and headers are read at the moment of each
 * call. Bodies in both directions pass through MaskedBody first.
 */
#include "backend/web/request_log.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

constexpr std::string_view Mask = "***";

bool IsSecretName(std::string_view name) {
    const auto lower = text::ToLower(name);
    return text::Contains(lower, "password") || text::Contains(lower, "token");
}

/// True when it found any.
bool MaskSecrets(Json& value) {
    bool found = false;
    if (value.Is(Json::Kind::Array)) {
        // The |= does not short-circuit, so the walk goes on through the remaining elements after
        // a first hit.
        for (Json& element : value.AsArray()) found |= MaskSecrets(element);
    } else if (value.Is(Json::Kind::Object)) {
        for (auto& [name, member] : value.AsObject()) {
            if (IsSecretName(name)) member = Mask;
            // A member with a secret name has just become a plain string, so the || skips the
            // descent into it. {"token":{"a":1}} becomes {"token":"***"}.
            found |= IsSecretName(name) || MaskSecrets(member);
        }
    }
    return found;
}

}  // namespace

std::string MaskedBody(const std::string& body) {
    auto parsed = Json::TryParse(body);
    // The text is dumped anew only when something was masked. Otherwise the original string is
    // returned, with its own spacing and member order, and so is a body that does not parse as
    // JSON.
    return parsed && MaskSecrets(*parsed) ? parsed->Dump() : body;
}

void RequestLog::Sent() const {
    if (!logger_) return;
    const auto method = MethodName(request_->method);
    const auto url = request_.GetAbsUrl();
    const auto body = MaskedBody(request_->body);

    std::string headers;
    std::string options;
    bool hasContentType = false;
    for (const auto& [name, value] : request_->headers) {
        const auto header = fmt::format("{} : {}", name, text::ToLower(name) == "authorization" ? Mask : value);
        headers += header + "\n";
        options += " -H \"" + header + "\"";
        hasContentType |= name == "Content-Type";
    }
    if (!hasContentType) options += " -H \"Content-Type: application/json\"";

    auto line = fmt::format("[REQ]>>> {} -> {}", method, url);
    if (!headers.empty()) line += "\n--------HEADERS--------\n" + headers;
    if (!body.empty()) line += "\n--------PAYLOAD----------\n" + body;
    line += fmt::format("\n\n--------CURL CMD----------\ncurl -X {} {}{} -d '{}'\n", method, url,
                        body.empty() ? "" : options, body);
    logger_->Write(Tag, line);
}

void RequestLog::Answered(const HttpWebResponse& response) const {
    if (!logger_) return;
    logger_->Write(Tag, fmt::format("[RES]<<< {} -> {}\n-----STATUS-CODE------\n{} {}\n--------BODY----------\n{}\n\n",
                                    MethodName(request_->method), request_.GetAbsUrl(), response.statusCode,
                                    StatusName(response.statusCode), MaskedBody(response.body)));
}

void RequestLog::Unanswered() const {
    if (logger_) logger_->Write(Tag, fmt::format("Could not reach {} .Check connection.", request_.GetAbsUrl()));
}

// The caller has already counted this retry, so the first of three reads (1/3).
void RequestLog::Retrying(std::chrono::milliseconds wait, int retry, int maxRetries) const {
    if (logger_)
        logger_->Write(Tag, fmt::format("Retrying request in {} ms... ({}/{})", wait.count(), retry, maxRetries));
}

void EditorWebClientLogger::Write(std::string_view tag, std::string_view message) {
    if (debug_) Log::Write({LogType::Log, fmt::format("{} {}", tag, message), RequestLog::Tag});
}

}  // namespace velmora::backend
