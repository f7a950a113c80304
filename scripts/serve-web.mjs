// Serves the browser build's folder on 127.0.0.1 with the types browsers need (WebAssembly streams only
// as application/wasm) and gzip, as a web host would. Used by scripts/play --web and the browser test.
// Usage: node scripts/serve-web.mjs FOLDER [PORT]
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Each file is compressed once and kept, as a host would keep the compressed copies.
const compressed = new Map();
function gzipped(file, stat) {
  const key = file + ':' + stat.mtimeMs;
  if (!compressed.has(key)) compressed.set(key, gzipSync(readFileSync(file), { level: 9 }));
  return compressed.get(key);
}

// Starts serving `folder`; resolves to the server once it listens (port 0: any free one).
export function serve(folder, port = 0) {
  folder = normalize(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const file = join(folder, normalize(path === '/' ? '/sticker-room.html' : path));
    let stat = null;
    try {
      stat = statSync(file);
    } catch {
      stat = null;
    }
    if (!file.startsWith(folder) || !stat || !stat.isFile()) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found: ' + path);
      return;
    }
    const headers = { 'content-type': types[extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const body = gzipped(file, stat);
      response.writeHead(200, { ...headers, 'content-encoding': 'gzip', 'content-length': body.length });
      response.end(body);
    } else {
      response.writeHead(200, { ...headers, 'content-length': stat.size });
      createReadStream(file).pipe(response);
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!folder) {
    console.error('usage: node scripts/serve-web.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, port);
  console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
