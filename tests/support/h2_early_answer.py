"""An HTTP/2 server over TLS (ALPN h2) on 127.0.0.1 that answers a request as soon as its
headers are in and never reads its body: it grants no flow-control window beyond the initial
one, so the client can send no more than that. Prints its port on a line, then serves until
it is killed.

    h2_early_answer.py CERT KEY MODE [BODY]

MODE: "length" answers 200 with BODY (application/json) and a content-length, "no-length"
the same without one, "silent" never answers.
"""
import socket
import ssl
import sys
import threading

import h2.config
import h2.connection
import h2.events

cert, key, mode = sys.argv[1:4]
body = sys.argv[4].encode() if len(sys.argv) > 4 else b""

context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
context.set_alpn_protocols(["h2"])
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(8)
print(listener.getsockname()[1], flush=True)


def serve(conn):
    h2conn = h2.connection.H2Connection(config=h2.config.H2Configuration(client_side=False))
    h2conn.initiate_connection()
    conn.sendall(h2conn.data_to_send())
    while True:
        data = conn.recv(65536)
        if not data:
            return
        for event in h2conn.receive_data(data):
            if isinstance(event, h2.events.RequestReceived) and mode != "silent":
                headers = [(":status", "200"), ("content-type", "application/json")]
                if mode == "length":
                    headers.append(("content-length", str(len(body))))
                h2conn.send_headers(event.stream_id, headers)
                h2conn.send_data(event.stream_id, body, end_stream=True)
        conn.sendall(h2conn.data_to_send())


def serve_quietly(conn):
    try:
        serve(conn)
    except Exception:  # the client went away
        pass


while True:
    client, _ = listener.accept()
    try:
        client = context.wrap_socket(client, server_side=True)
    except (ssl.SSLError, OSError):
        continue
    threading.Thread(target=serve_quietly, args=(client,), daemon=True).start()
