/*
 * Carries all requests on one thread with libcurl's multi interface. Start queues an exchange and
 * wakes the thread; Run gives it a Transfer with its own curl handle, lets curl drive the
 * transfers together, and hands finished exchanges over for TakeArrived. The queues, the count and
 * the stop flag are shared under m_mutex, while the transfers are the thread's own. A running
 * transfer leaves curl before its exchange is handed back, because the callbacks write into that
 * exchange.
 */
#include "engine/net/http_worker.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/core/failure.h"
#include "engine/core/strings.h"

namespace plume::detail {

namespace {

/// How long the thread sleeps at most when nothing happens; a wake-up cuts it short.
constexpr int kIdlePollMilliseconds = 1000;

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("the HTTP library could not start");
        }
    });
}

/// One request on the network, with what the library needs kept alive for it.
struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Curl keeps the address of this buffer and of the Transfer itself, so a Transfer must stay
    // where it is: it cannot be copied and lives behind a unique_ptr.
    std::array<char, CURL_ERROR_SIZE> error{};
    bool tooLarge = false;
    bool badAuthorityFile = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle goes first, as it still refers to the header list. Either pointer may be null if
    // Prepare threw early.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Curl calls this for each piece of the body. With a limit of 10 and 8 bytes held, 2 more just
// fit; 3 more are refused unstored, and the flag lets Classify tell this from other write errors.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& body = transfer.exchange->reply.body;
    if (body.size() + bytes > transfer.exchange->request.replyLimit) {
        transfer.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(data, bytes);
    return bytes;
}

// Publishes the counts while the transfer runs. Relaxed order is enough because they guard no
// other data; a reader may see a new length beside an old count. Returning 0 lets the transfer go
// on.
int NoteProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t /*toSend*/,
                 curl_off_t /*sent*/) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.exchange->expected.store(static_cast<std::uint64_t>(std::max<curl_off_t>(expected, 0)),
                                      std::memory_order_relaxed);
    transfer.exchange->received.store(static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0)),
                                      std::memory_order_relaxed);
    return 0;
}

/// Puts the request's private authority into the connection's store of certificates, which the
/// library fills with the system's ones afterwards.
CURLcode TrustAuthority(CURL* /*easy*/, void* context, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
    const std::string file = transfer.exchange->request.authorityFile.string();
    if (X509_STORE_load_file(store, file.c_str()) != 1) {
        // Tells an unreadable private authority from trouble with the system's own certificates,
        // which can end in the same code.
        transfer.badAuthorityFile = true;
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

// The caller owns the list, which holds copies of the lines. A name with nothing after its colon
// makes curl leave out the header that it would add itself.
curl_slist* HeadersOf(const HttpRequest& request) {
    curl_slist* list = nullptr;
    const auto append = [&list](const std::string& line) {
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (!longer) throw std::bad_alloc();
        list = longer;
    };
    bool hasContentType = false;
    for (const HttpHeader& header : request.headers) {
        hasContentType = hasContentType || EqualsIgnoringCase(header.name, "Content-Type");
        append(header.name + ": " + header.value);
    }
    // The library would otherwise call every POST a form.
    if (!hasContentType) append("Content-Type:");
    // Waiting for a server's leave to send the body costs a second with servers that never give
    // it, and saves nothing for bodies of our size.
    append("Expect:");
    return list;
}

template <class Value>
void Set(CURL* easy, CURLoption option, Value value) {
    // The setter is variadic and converts nothing, so the value must already have the type that
    // curl reads: hence 1L for switches and curl_off_t for sizes.
    if (curl_easy_setopt(easy, option, value) != CURLE_OK) {
        BreakContract(fmt::format("the HTTP library takes option {}", static_cast<int>(option)));
    }
}

/// Makes the library's handle of a request; on return the transfer is ready to go.
void Prepare(Transfer& transfer) {
    // Curl copies the strings set below but reads the request's body in place, so the request must
    // stay unchanged while the handle lives.
    const HttpRequest& request = transfer.exchange->request;
    transfer.easy = curl_easy_init();
    if (!transfer.easy) throw std::bad_alloc();
    CURL* easy = transfer.easy;
    transfer.headers = HeadersOf(request);

    Set(easy, CURLOPT_PRIVATE, &transfer);
    Set(easy, CURLOPT_ERRORBUFFER, transfer.error.data());
    Set(easy, CURLOPT_URL, request.url.c_str());
    Set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Set(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(easy, CURLOPT_HTTPHEADER, transfer.headers);
    // Curl may otherwise use signals, for instance to time out a name lookup, which suits no
    // process with several threads.
    Set(easy, CURLOPT_NOSIGNAL, 1L);
    // Leaving a request while its host's name is being looked up must not wait for the lookup.
    Set(easy, CURLOPT_QUICK_EXIT, 1L);
    Set(easy, CURLOPT_ACCEPT_ENCODING, "");

    switch (request.method) {
        case HttpMethod::Get:
            Set(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
            Set(easy, CURLOPT_POST, 1L);
            break;
        case HttpMethod::Put:
            Set(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            Set(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    // Setting the fields turns the handle into a POST, so a GET with a body needs its name put
    // back. An empty POST comes here too, as curl would otherwise ask its read callback for a
    // body. The explicit size lets the body contain zero bytes.
    if (request.method != HttpMethod::Get || !request.body.empty()) {
        if (request.method == HttpMethod::Get) Set(easy, CURLOPT_CUSTOMREQUEST, "GET");
        Set(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    Set(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Refuses a reply once its announced length is over the limit; ReceiveBody covers those that
    // announce none. The cap keeps a huge limit from turning negative in curl's signed type.
    Set(easy, CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(std::min<std::size_t>(
            request.replyLimit, static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))));
    // With a limit of 0 the 3xx answer itself is the result, and Complete reports it as Status.
    // The clamp below matters because curl takes -1 as unlimited.
    Set(easy, CURLOPT_FOLLOWLOCATION, request.redirectLimit > 0 ? 1L : 0L);
    Set(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(request.redirectLimit, 0)));

    Set(easy, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(easy, CURLOPT_WRITEDATA, &transfer);
    Set(easy, CURLOPT_NOPROGRESS, 0L);
    Set(easy, CURLOPT_XFERINFOFUNCTION, &NoteProgress);
    Set(easy, CURLOPT_XFERINFODATA, &transfer);

    Set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.authorityFile.empty()) {
        Set(easy, CURLOPT_SSL_CTX_FUNCTION, &TrustAuthority);
        Set(easy, CURLOPT_SSL_CTX_DATA, &transfer);
        // The extra trust must stay with this request: it gets a store of certificates of its
        // own rather than the library's shared one, which would also replace the authority, and
        // its connections and sessions serve no other request.
        Set(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        Set(easy, CURLOPT_FRESH_CONNECT, 1L);
        Set(easy, CURLOPT_FORBID_REUSE, 1L);
        Set(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }
}

// Sorts curl's codes into the kinds that callers tell apart; a code not listed counts as Network.
HttpFailure Classify(CURLcode code, const Transfer& transfer) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpFailure::Invalid;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::Unreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_SSL_CACERT_BADFILE:
            return transfer.badAuthorityFile ? HttpFailure::Invalid : HttpFailure::Insecure;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpFailure::Insecure;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpFailure::Status;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        case CURLE_WRITE_ERROR:
            return transfer.tooLarge ? HttpFailure::TooLarge : HttpFailure::Network;
        default:
            return HttpFailure::Network;
    }
}

/// Writes the reply of a transfer that the library has finished.
void Complete(Transfer& transfer, CURLcode code) {
    HttpExchange& exchange = *transfer.exchange;
    HttpReply& reply = exchange.reply;
    // Read before the outcome is judged, since a transfer can fail after the server has answered.
    // It stays 0 if no answer came.
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);

    if (code != CURLE_OK) {
        reply.failure = Classify(code, transfer);
        // Drops what came before the failure, so that a part is not taken for the whole.
        reply.body.clear();
        if (code == CURLE_TOO_MANY_REDIRECTS) {
            reply.reason = fmt::format("the server redirected more than {} times",
                                       exchange.request.redirectLimit);
        } else if (reply.failure == HttpFailure::TooLarge) {
            reply.reason =
                fmt::format("the reply is longer than {} bytes", exchange.request.replyLimit);
        } else if (reply.failure == HttpFailure::Invalid && transfer.badAuthorityFile) {
            reply.reason =
                fmt::format("the authority file {} holds no certificate that can be read",
                            exchange.request.authorityFile.string());
        } else {
            // The buffer holds curl's detailed message; where it is empty, the general text for
            // the code serves.
            reply.reason =
                transfer.error[0] != '\0' ? transfer.error.data() : curl_easy_strerror(code);
        }
    } else if (status < 200 || status > 299) {
        // To curl a complete 404 is a success, so it arrives here with its body kept. From 200 to
        // 299 nothing is written, as the reply's defaults already mean success.
        reply.failure = HttpFailure::Status;
        reply.reason = fmt::format("the server answered with status {}", status);
    }
}

// Replaces the whole reply, so that no partial body outlasts the cancellation.
void MarkCancelled(HttpExchange& exchange) {
    exchange.reply = HttpReply{.failure = HttpFailure::Cancelled, .reason = "cancelled"};
}

}  // namespace

struct HttpWorker::Network {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    Network() : multi(curl_multi_init()) {
        if (!multi) throw std::bad_alloc();
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    // Each handle must leave the multi handle before its Transfer frees it, and the multi handle
    // goes last.
    ~Network() {
        for (const auto& transfer : transfers) curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    // Destroys the Transfer and its hold on the exchange, so a caller that still needs the
    // exchange copies the pointer first.
    void Remove(std::vector<std::unique_ptr<Transfer>>::iterator transfer) {
        curl_multi_remove_handle(multi, (*transfer)->easy);
        transfers.erase(transfer);
    }
};

// The thread starts last, because Run uses the network at once.
HttpWorker::HttpWorker() {
    InitialiseCurlOnce();
    m_network = std::make_unique<Network>();
    m_thread = std::thread([this] { Run(); });
}

// The wake-up cuts the poll short, and the join comes before the network is torn down, so the
// thread no longer uses it by then.
HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    Wake();
    m_thread.join();
}

// The count rises under the same lock as the queue grows, so Hand cannot lower it first.
void HttpWorker::Start(std::shared_ptr<HttpExchange> exchange) {
    {
        const std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::move(exchange));
        ++m_inFlight;
    }
    Wake();
}

// Curl keeps a wake-up that comes outside the poll and lets the next poll return at once, so none
// is lost.
void HttpWorker::Wake() {
    curl_multi_wakeup(m_network->multi);
}

std::vector<std::shared_ptr<HttpExchange>> HttpWorker::TakeArrived() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_arrived, {});
}

std::size_t HttpWorker::InFlight() const {
    const std::lock_guard lock(m_mutex);
    return m_inFlight;
}

// False if the time runs out first. With three requests out and a count of 2, the first one handed
// back ends the wait, whether or not its reply has been taken.
bool HttpWorker::AwaitInFlightAtMost(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    return m_handed.wait_for(lock, limit, [&] { return m_inFlight <= count; });
}

// The reply and the lowered count appear in one step, so whoever sees the count fall can find the
// reply in TakeArrived. The lock also makes the reply's plain fields visible to the taker. All
// waiters wake, as each may wait for a different count.
void HttpWorker::Hand(std::shared_ptr<HttpExchange> exchange) {
    {
        const std::lock_guard lock(m_mutex);
        m_arrived.push_back(std::move(exchange));
        --m_inFlight;
    }
    m_handed.notify_all();
}

void HttpWorker::Run() {
    Network& network = *m_network;
    for (;;) {
        std::vector<std::shared_ptr<HttpExchange>> incoming;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping) return;
            // Taking the queue whole keeps the lock short: Start need not wait while handles are
            // prepared.
            incoming.swap(m_incoming);
        }

        for (std::shared_ptr<HttpExchange>& exchange : incoming) {
            if (exchange->cancelled.load()) {
                MarkCancelled(*exchange);
                Hand(std::move(exchange));
                continue;
            }
            auto transfer = std::make_unique<Transfer>();
            transfer->exchange = exchange;
            try {
                // A request that cannot be set up must not end the thread, so the exception
                // becomes its reply.
                Prepare(*transfer);
            } catch (const std::exception& failure) {
                exchange->reply =
                    HttpReply{.failure = HttpFailure::Invalid, .reason = failure.what()};
                Hand(std::move(exchange));
                continue;
            }
            if (curl_multi_add_handle(network.multi, transfer->easy) != CURLM_OK) {
                exchange->reply = HttpReply{.failure = HttpFailure::Network,
                                            .reason = "the request could not start"};
                Hand(std::move(exchange));
                continue;
            }
            network.transfers.push_back(std::move(transfer));
        }

        // The index advances only past a transfer that stays: removing B from A, B, C puts C in
        // B's place, to be checked next. A cancellation after this pass waits for the next turn,
        // and the transfer may finish first.
        for (std::size_t i = 0; i < network.transfers.size();) {
            std::shared_ptr<HttpExchange> exchange = network.transfers[i]->exchange;
            if (!exchange->cancelled.load()) {
                ++i;
                continue;
            }
            MarkCancelled(*exchange);
            network.Remove(network.transfers.begin() + static_cast<std::ptrdiff_t>(i));
            Hand(std::move(exchange));
        }

        int running = 0;
        curl_multi_perform(network.multi, &running);
        int waiting = 0;
        while (CURLMsg* message = curl_multi_info_read(network.multi, &waiting)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto done = std::find_if(network.transfers.begin(), network.transfers.end(),
                                           [easy = message->easy_handle](const auto& transfer) {
                                               return transfer->easy == easy;
                                           });
            if (done == network.transfers.end()) continue;
            // Curl's message does not outlast the removal of its handle, so its result is used
            // first.
            Complete(**done, message->data.result);
            std::shared_ptr<HttpExchange> exchange = (*done)->exchange;
            network.Remove(done);
            Hand(std::move(exchange));
        }

        // Traffic and curl's own timers end the sleep too; whatever a wake-up announces is picked
        // up at the top of the loop.
        curl_multi_poll(network.multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
}

}  // namespace plume::detail
