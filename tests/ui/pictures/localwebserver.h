// A small HTTP server inside the test process on 127.0.0.1: each path
// answers with a status, headers and a body, or never (a slow answer that
// keeps the connection open), or with a body of which one byte comes each
// second (a trickle that never ends). It counts the requests of each path.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Answers HTTP requests from a table of prepared answers, within the event loop of the test
// itself. A test fills routes through the small setters and asks address() for the full URL, which
// carries the port chosen at construction. Data arriving on a connection leads to answer(), which
// counts the path, looks it up and then replies, trickles or stays silent. Since everything runs
// on signals, nothing is answered while the test blocks without running the event loop.
struct LocalAnswer {
    int status = 200;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    bool never = false;
    bool trickle = false;
};

class LocalWebServer : public QTcpServer {
public:
    LocalWebServer()
    {
        // Port 0 lets the system pick a free port, so test runs side by side do not collide. The
        // number is known only after this call, through serverPort().
        listen(QHostAddress::LocalHost, 0);
        QObject::connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, hence the loop. The client is
            // also the context of its own connection, so the handler goes away with the socket.
            while (QTcpSocket* client = nextPendingConnection())
                QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { answer(client); });
        });
    }
    ~LocalWebServer() override
    {
        // A held socket may have been deleted meanwhile. QPointer then reads as null and the entry
        // is skipped.
        for (const QPointer<QTcpSocket>& held : heldOpen)
            if (held)
                held->abort();
    }

    QString address(const QString& path) const
    {
        // The path follows the port directly, so it needs its leading slash, as in "/a.png".
        return QStringLiteral("http://127.0.0.1:") + QString::number(serverPort()) + path;
    }

    void page(const QString& path, const QByteArray& html) { routes[path] = {200, html, {{"Content-Type", "text/html"}}}; }
    // The bytes and the content type are PNG whatever the path ends in, so a test can serve
    // "/one.jpg" this way.
    void png(const QString& path, int width, int height, QRgb colour = qRgb(200, 60, 40))
    {
        QImage made(width, height, QImage::Format_RGB32);
        made.fill(colour);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        made.save(&out, "PNG");
        routes[path] = {200, bytes, {{"Content-Type", "image/png"}}};
    }
    void redirect(const QString& path, int status, const QByteArray& location)
    {
        LocalAnswer made{status, QByteArray(), {}};
        // With an empty location the header is left out altogether, which gives a redirect status
        // without a target.
        if (!location.isEmpty())
            made.headers.append({"Location", location});
        routes[path] = made;
    }
    // The fields go by position: the fourth is never and the fifth, used by trickle(), is trickle.
    void slow(const QString& path) { routes[path] = {200, QByteArray(), {}, true}; }
    void trickle(const QString& path) { routes[path] = {200, QByteArray(), {}, false, true}; }
    void status(const QString& path, int code, const QByteArray& body) { routes[path] = {code, body, {}}; }

    QHash<QString, LocalAnswer> routes;
    QHash<QString, int> requests;

private:
    void answer(QTcpSocket* client)
    {
        const QByteArray request = client->readAll();
        // "GET /a.png HTTP/1.1" splits into three words and the second is the path, including any
        // query. A line without a second word counts under the empty path.
        const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        // Counted before the lookup, so silent, trickling and unknown paths show up in requests
        // too.
        requests[path] += 1;
        const auto found = routes.constFind(path);
        if (found != routes.constEnd() && found->never) {
            heldOpen.append(client);
            return;
        }
        if (found != routes.constEnd() && found->trickle) {
            heldOpen.append(client);
            // Promises 100000 bytes. At one byte a second that takes more than 27 hours, so the
            // client sees a live but unfinished download for the whole test.
            client->write("HTTP/1.1 200 Answer\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n");
            // The timer is a child of the socket and stops with it.
            auto* beat = new QTimer(client);
            QObject::connect(beat, &QTimer::timeout, client, [client] { client->write("x"); });
            beat->start(1000);
            return;
        }
        const LocalAnswer given = found != routes.constEnd() ? *found : LocalAnswer{404, "<html>missing</html>", {}};
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(given.status) + " Answer\r\n";
        for (const auto& [name, value] : given.headers)
            reply += name + ": " + value + "\r\n";
        reply += "Content-Length: " + QByteArray::number(given.body.size()) + "\r\nConnection: close\r\n\r\n";
        reply += given.body;
        client->write(reply);
        // Closes only after the written bytes have gone out, so the reply is not cut short.
        client->disconnectFromHost();
    }

    QList<QPointer<QTcpSocket>> heldOpen;
};
