/*
 * Runs HTTP exchanges on one libcurl multi handle, polled from the frame loop. A subscription to
 * Send adds a Transfer to the list, Pump moves them all on and notes each outcome, and the network
 * phase hands the outcomes to their observers. Noting and delivering are kept apart, so that
 * handlers run only in that phase and outside the walk over the list.
 */
#include "engine/net/http_transport.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/text.h"

namespace velmora::net {
namespace {

constexpr std::size_t MaxAnswerBytes = 16 * 1024 * 1024;
constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 100;
constexpr const char* WebProtocols = "http,https";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An address that cannot be parsed counts as not loopback.
bool IsLoopback(const std::string& url) {
    const Owned<CURLU> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const auto host = text::ToLower(part);
    curl_free(part);
    // The digits matter: a name such as 127.example.com also starts with "127." but may lead
    // anywhere.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

}  // namespace

// One exchange. libcurl holds its address, so it must not move in memory; the list therefore keeps
// it behind a pointer.
class HttpTransport::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Observer<HttpResponse> observer)
        : multi_(multi), request_(std::move(request)), observer_(std::move(observer)) {
        SetAddress();
        SetMessage();
        if (request_.acceptCertificate) SetCertificateCheck();
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // Comes last because the steps above may throw. The destructor would not run then, and the
        // multi handle would keep a handle that is already freed.
        curl_multi_add_handle(multi_, easy_.get());
    }
    // This body runs before the members go, so the handle leaves the multi handle before it is
    // cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    static void Conclude(const CURLMsg& message) {
        void* self = nullptr;
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &self);
        static_cast<Transfer*>(self)->outcome_ = message.data.result;
    }

    bool IsAbandoned() const { return observer_.IsDisposed(); }
    bool IsConcluded() const { return outcome_.has_value(); }

    // Needs an outcome. Only a failed exchange is an error here: a 404 is an answer and goes out
    // as a response.
    void Deliver() {
        if (*outcome_ == CURLE_OPERATION_TIMEDOUT)
            Log::Write({LogType::Warning, "Request timed out", NetworkLogChannel});
        if (*outcome_ != CURLE_OK) return observer_.OnError(HttpTransferException(curl_easy_strerror(*outcome_)));

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{static_cast<int>(status), std::move(received_)};
        // The -1 asks for the headers of the last request, so those of redirects on the way are
        // left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        observer_.Finish(response);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must already have the type
    // the option expects: hence 1L and the casts to long.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    void SetAddress() {
        if (!text::IsWebAddress(request_.url)) throw HttpTransferException("Not an http or https address");
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        // A redirect never leaves https: the body, a password perhaps, would go out in the clear.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, text::ToLower(request_.url).starts_with("https:") ? "https" : WebProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // The default of 10 s becomes 10000. To libcurl 0 means no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout / 1ms));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // On a kept connection that turns out dead the library sends again unasked, and a trade could be made twice.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // A proxy would take a loopback address for its own machine, so one set in the environment
        // is passed over.
        if (IsLoopback(request_.url)) Set(CURLOPT_NOPROXY, "*");
    }

    void SetMessage() {
        if (request_.method != "GET") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        if (request_.method == "POST" || request_.method == "PUT") {
            // With the size given, a body may hold zero bytes; libcurl would otherwise stop at the
            // first.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            // libcurl keeps this pointer and copies nothing, so request_ must stay unchanged until
            // the exchange ends.
            Set(CURLOPT_POSTFIELDS, request_.body.data());
            // By default libcurl turns a POST into a GET after a 301, 302 or 303.
            Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
        }
        // A name with nothing after the colon removes the header, which libcurl may otherwise add
        // by itself to a larger body.
        AddHeader(request_.expectContinue ? "Expect: 100-continue" : "Expect:");
        for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    // A line break inside a value would end its header early and start another.
    void AddHeader(const std::string& line) {
        if (line.find_first_of("\r\n") != std::string::npos) throw HttpTransferException("A header has a line break");
        // The append returns the head of the same list, so the pointer is released first; reset
        // would otherwise free the list it is about to hold.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    void SetCertificateCheck() {
        Set(CURLOPT_SSL_VERIFYPEER, 0L);
        // A resumed session skips the part of the handshake that brings the certificate, and there
        // would be nothing to judge.
        Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
        Set(CURLOPT_CERTINFO, 1L);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &CheckCertificate);
    }

    /// Runs after the handshake and before a byte of the request is sent. A server without a certificate fails it.
    static int CheckCertificate(Transfer* self, char*, char*, int, int) {
        constexpr std::string_view Label = "Cert:";
        curl_certinfo* chain = nullptr;
        curl_easy_getinfo(self->easy_.get(), CURLINFO_CERTINFO, &chain);

        // Stays false until the judge says yes, so a chain without a certificate text is refused
        // too.
        bool isAccepted = false;
        // The first entry of the chain is the server's own certificate; its fields are texts of
        // the form "name:value".
        for (auto* field = chain && chain->num_of_certs > 0 ? chain->certinfo[0] : nullptr; field;
             field = field->next) {
            const std::string_view text = field->data;
            if (!text.starts_with(Label)) continue;
            Guarded([&] { isAccepted = self->request_.acceptCertificate(text.substr(Label.size())); });
        }
        return isAccepted ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        // Checked before appending, so received_ never grows past the limit. The error ends the
        // exchange, and Deliver reports it.
        if (self->received_.size() + count > MaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
        self->received_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    HttpRequest request_;
    Observer<HttpResponse> observer_;
    Owned<curl_slist> headers_{nullptr, curl_slist_free_all};
    // Declared after request_ and headers_, so it is destroyed before the memory it points into.
    Owned<CURL> easy_{curl_easy_init(), curl_easy_cleanup};
    std::string received_;
    std::optional<CURLcode> outcome_;
};

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    // Each transfer takes itself out of multi_ as it goes, so they must go before it is cleaned
    // up.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// The request is copied for each subscription, so the same observable can be subscribed to again.
// Nothing is sent before the next Pump.
Observable<HttpResponse> HttpTransport::Send(HttpRequest request) {
    return rx::Create<HttpResponse>([request = std::move(request)](const Observer<HttpResponse>& observer) {
        auto& self = Get();
        self.transfers_.push_back(std::make_unique<Transfer>(self.multi_, request, observer));
    });
}

void HttpTransport::WaitForAnswers() {
    while (Pump()) curl_multi_poll(multi_, nullptr, 0, PollMilliseconds, nullptr);
}

bool HttpTransport::Pump() {
    // This also drops an exchange that has its outcome but was given up before delivery.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsAbandoned(); });
    if (transfers_.empty()) return false;

    int underWay = 0;
    int queued = 0;
    curl_multi_perform(multi_, &underWay);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) Transfer::Conclude(*message);
    // Concluded exchanges no longer count, so this can be false while the list still holds some to
    // deliver. WaitForAnswers relies on that to end.
    return underWay > 0;
}

void HttpTransport::Run(Phase phase) {
    // What this frame asked for leaves before the drawing, so that its answer can be there for the next frame: a
    // chain of requests, as at start-up, then takes a frame a link and not two.
    if (phase == Phase::Late) Pump();
    if (phase != Phase::Network) return;
    Pump();

    // A handler may send again, so the concluded ones leave the list first.
    std::vector<std::unique_ptr<Transfer>> concluded;
    for (auto& transfer : transfers_) {
        if (transfer->IsConcluded()) concluded.push_back(std::move(transfer));
    }
    // Moving a transfer out left a null in its place; the others keep their order.
    std::erase(transfers_, nullptr);
    for (const auto& transfer : concluded) transfer->Deliver();
}

// Looks only at this device's interfaces and contacts nobody. If they cannot be listed, the answer
// is true, so that a request is still tried.
bool IsNetworkReachable(const std::string& url) {
    ifaddrs* first = nullptr;
    if (IsLoopback(url) || getifaddrs(&first) != 0) return true;

    const Owned<ifaddrs> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace velmora::net
