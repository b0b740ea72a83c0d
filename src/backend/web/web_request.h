#pragma once

#include "backend/web/web_response.h"
#include "engine/reactive/task.h"

namespace velmora::backend {

using PathParamInUrlNotFoundException = NamedException<"Velmora.Web.Client.Error.PathParamInUrlNotFoundException">;
using HttpMethodNotSupportedException = NamedException<"Velmora.Web.Client.Error.HttpMethodNotSupportedException">;

enum class HttpMethod { Get, Delete, Post, Put, Patch };

class HttpWebRequest;

/// Makes one exchange. An error status is an answer like any other.
class IRequestService {
public:
    virtual ~IRequestService() = default;
    virtual Observable<HttpWebResponse> Execute(HttpWebRequest request) = 0;
};

/// Works on a request before each send, which waits for the stream.
class IRequestProxy {
public:
    virtual ~IRequestProxy() = default;
    virtual Observable<HttpWebRequest> Proxy(HttpWebRequest request) = 0;
};

/// Sees each answer first. What it emits takes the answer's place.
class IResponseProxy {
public:
    virtual ~IResponseProxy() = default;
    virtual Observable<HttpWebResponse> Proxy(HttpWebRequest request, HttpWebResponse response) = 0;
};

/// Takes the request log, with its secrets already masked.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Write(std::string_view tag, std::string_view message) = 0;
};

/// What a request passes through. Without a logger no log text is built.
struct WebPipeline {
    std::shared_ptr<IRequestService> requestService;
    std::shared_ptr<ILogger> logger;
    std::vector<std::shared_ptr<IRequestProxy>> requestProxies;
    std::shared_ptr<IResponseProxy> responseProxy;
};

/// One call to the back-end: built up by chained calls, then sent. A shared handle: copies are the same request.
class HttpWebRequest {
public:
    /// Judges a server's certificate, given as PEM text.
    using CertificateHandler = std::function<bool(std::string_view certificate)>;

    /// All that has been said about the request.
    struct Description {
        HttpMethod method;
        std::string rawUrl;
        NamedTexts pathParams;
        NamedTexts queryParams;
        NamedTexts headers;
        std::string body;
        std::chrono::seconds timeout = 10s;
        bool useHttpContinue = false;
        bool useRawData = false;
        bool useResponseHeaders = false;
        CertificateHandler certificateHandler;
    };

    HttpWebRequest(HttpMethod method, std::string url, WebPipeline pipeline);

    const Description* operator->() const;
    /// With the path parameters filled in.
    std::string GetUrl() const;
    /// And with the query.
    std::string GetAbsUrl() const;

    HttpWebRequest Url(std::string url) const;
    HttpWebRequest Method(HttpMethod method) const;
    /// Fills each ":key" of the URL. Values are given as they are: the request percent-encodes them.
    HttpWebRequest ReplacePathParam(std::string_view key, std::string value) const;
    HttpWebRequest AddQueryParam(std::string_view name, std::string value) const;
    HttpWebRequest PutHeaders(std::string_view name, std::string value) const;
    HttpWebRequest PutHeaders(const NamedTexts& headers) const;
    HttpWebRequest AddBearerAuthentication(const std::string& token) const;
    HttpWebRequest Timeout(std::chrono::seconds timeout) const;
    /// Also covers a server that does not answer. The retries are spent once, however often the request is sent.
    HttpWebRequest SetRetries(int maxRetries, std::chrono::seconds interval, HttpStatusCode retryOnCode) const;
    HttpWebRequest UseHttpContinue() const;
    HttpWebRequest RequireRawData() const;
    HttpWebRequest RequireHeaders() const;
    HttpWebRequest SetCertificateHandler(CertificateHandler handler) const;
    HttpWebRequest SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) const;
    HttpWebRequest SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) const;

    /// Each subscription sends, and emits the answer. A status of 400 or more fails with HttpWebResponseError.
    Observable<HttpWebResponse> Send(std::string body = "") const;
    Observable<HttpWebResponse> Send(const JsonView& body) const { return Send(body.ToString()); }
    /// For a response proxy: the same body once more, and this time the answer does not come back to the proxy.
    Observable<HttpWebResponse> Resend() const;

private:
    struct State;

    static Task<HttpWebResponse> RunPipeline(HttpWebRequest request, std::string body,
                                             std::shared_ptr<IResponseProxy> responseProxy);
    static Task<HttpWebResponse> ExecuteWithRetries(HttpWebRequest request);

    template <class T, class Value>
    HttpWebRequest With(T Description::* field, Value value) const;

    std::shared_ptr<State> state_;
};

/// "GET", "POST" and so on.
std::string MethodName(HttpMethod method);

}  // namespace velmora::backend
