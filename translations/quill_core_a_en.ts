<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>CatalogueWords</name>
    <message>
        <source>주소라벨</source>
        <translation>Address Labels</translation>
    </message>
    <message>
        <source>다용도라벨</source>
        <translation>Multipurpose Labels</translation>
    </message>
    <message>
        <source>바코드라벨</source>
        <translation>Barcode Labels</translation>
    </message>
    <message>
        <source>분류라벨</source>
        <translation>Sorting Labels</translation>
    </message>
    <message>
        <source>원형라벨</source>
        <translation>Round Labels</translation>
    </message>
    <message>
        <source>물류라벨</source>
        <translation>Shipping Labels</translation>
    </message>
    <message>
        <source>파일라벨</source>
        <translation>File Labels</translation>
    </message>
    <message>
        <source>CD라벨</source>
        <translation>CD Labels</translation>
    </message>
    <message>
        <source>명함</source>
        <translation>Business Cards</translation>
    </message>
    <message>
        <source>인덱스라벨</source>
        <translation>Index Labels</translation>
    </message>
    <message>
        <source>카세트라벨</source>
        <translation>Cassette Labels</translation>
    </message>
    <message>
        <source>감열 롤</source>
        <translation>Thermal Rolls</translation>
    </message>
    <message>
        <source>사용자 정의</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>일반용지</source>
        <translation>Plain Paper</translation>
    </message>
    <message>
        <source>레이저전용</source>
        <translation>Laser Only</translation>
    </message>
    <message>
        <source>방수라벨</source>
        <translation>Waterproof Labels</translation>
    </message>
    <message>
        <source>광택라벨</source>
        <translation>Glossy Labels</translation>
    </message>
    <message>
        <source>투명라벨</source>
        <translation>Clear Labels</translation>
    </message>
    <message>
        <source>크라프트</source>
        <translation>Kraft Paper</translation>
    </message>
    <message>
        <source>잉크젯전용</source>
        <translation>Inkjet Only</translation>
    </message>
    <message>
        <source>롤 라벨</source>
        <translation>Roll Labels</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>White</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>갈색</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>잉크젯/레이저 겸용</source>
        <translation>Inkjet/Laser</translation>
    </message>
    <message>
        <source>잉크젯 전용</source>
        <translation>Inkjet Only</translation>
    </message>
    <message>
        <source>레이저 전용</source>
        <translation>Laser Only</translation>
    </message>
    <message>
        <source>복사기 용</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>라벨 프린터용</source>
        <translation>Label Printer</translation>
    </message>
    <message>
        <source>감열 라벨 프린터용</source>
        <translation>Thermal Label Printer</translation>
    </message>
    <message>
        <source>해외 %1</source>
        <translation>International %1</translation>
    </message>
    <message>
        <source>연속 테이프 %1 mm</source>
        <translation>Continuous tape %1 mm</translation>
    </message>
    <message>
        <source>연속 테이프 %1 mm, 길이 %2-%3 mm</source>
        <translation>Continuous tape %1 mm, length %2-%3 mm</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>설치된 프로그램 자료 폴더를 찾을 수 없습니다.</source>
        <translation>The installed program data folder cannot be found.</translation>
    </message>
    <message>
        <source>사용자 자료 폴더를 만들거나 쓸 수 없습니다.</source>
        <translation>The user data folder cannot be created or written.</translation>
    </message>
    <message>
        <source>프로그램 자료 파일을 사용자 자료 폴더에 복사할 수 없습니다.</source>
        <translation>A program data file cannot be copied into the user data folder.</translation>
    </message>
    <message>
        <source>디스크에 남은 공간이 없습니다.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>%1 파일을 열 수 없습니다: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 파일을 읽을 수 없습니다: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>DataLists</name>
    <message>
        <source>Access(*.mdb, *.accdb) 파일은 만들거나 저장할 수 없습니다. Paradox(*.db), dBASE(*.dbf), Excel(*.xlsx), 텍스트(*.csv, *.txt) 또는 SQLite(*.sqlite) 형식을 선택하십시오.</source>
        <translation>Access files (*.mdb, *.accdb) cannot be created or saved. Choose the Paradox (*.db), dBASE (*.dbf), Excel (*.xlsx), text (*.csv, *.txt) or SQLite (*.sqlite) format.</translation>
    </message>
    <message>
        <source>데이터목록 파일이 읽는 중에 바뀌었습니다. 파일을 확인하고 다시 인쇄 하십시오.
%1</source>
        <translation>The data list file changed while it was being read. Check the file and print again.
%1</translation>
    </message>
    <message>
        <source>읽기 전용 파일이라 쓸 수 없습니다.</source>
        <translation>The file is read-only and cannot be written.</translation>
    </message>
    <message>
        <source>필드를 지우거나 옮긴 목록은 원래 파일에 다시 쓰지 않습니다. 다른 이름으로 저장하십시오.</source>
        <translation>A list whose fields were deleted or moved is not written back to its original file. Use Save As.</translation>
    </message>
    <message>
        <source>필드를 쓰는 동안 목록이 바뀌었습니다. 다시 읽으십시오.</source>
        <translation>The list changed while the fields were being written. Read it again.</translation>
    </message>
    <message>
        <source>목록에 파일이 없습니다.</source>
        <translation>The list has no file.</translation>
    </message>
    <message>
        <source>필드 구성이 바뀐 목록은 원래 파일에 다시 쓰지 않습니다. 다른 이름으로 저장하십시오.</source>
        <translation>A list whose fields changed is not written back to its original file. Use Save As.</translation>
    </message>
    <message>
        <source>목록을 보여 준 뒤에 다른 프로그램이 파일을 바꾸어 다시 읽었습니다. 바꿀 내용을 다시 입력하십시오.</source>
        <translation>Another program changed the file after the list was shown, so it was read again. Enter your changes again.</translation>
    </message>
    <message>
        <source>dBase %1 형식 필드는 이 프로그램이 비워 둘 수 없습니다</source>
        <translation>this program cannot leave a dBase field of type %1 empty</translation>
    </message>
    <message>
        <source>dBase %1 형식 필드는 이 프로그램이 쓸 수 없습니다</source>
        <translation>this program cannot write a dBase field of type %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;은(는) 숫자가 아닙니다</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>%1은(는) 필드 너비 %2자(소수 %3자리)에 들어가지 않습니다</source>
        <translation>%1 does not fit the field width of %2 characters (%3 decimals)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;은(는) 참/거짓 값이 아닙니다</source>
        <translation>&quot;%1&quot; is not a true/false value</translation>
    </message>
    <message>
        <source>&quot;%1&quot;은(는) 날짜가 아닙니다</source>
        <translation>&quot;%1&quot; is not a date</translation>
    </message>
    <message>
        <source>이진 값은 문자 필드에 넣을 수 없습니다</source>
        <translation>a binary value cannot go into a character field</translation>
    </message>
    <message>
        <source>목록의 코드 페이지(%1)에 없는 글자가 있습니다</source>
        <translation>the text has characters that the list&apos;s code page (%1) lacks</translation>
    </message>
    <message>
        <source>글자가 %1바이트로 필드 너비 %2바이트보다 깁니다</source>
        <translation>the text is %1 bytes, longer than the field width of %2 bytes</translation>
    </message>
    <message>
        <source>%1번째 레코드의 %2 필드: %3</source>
        <translation>Record %1, field %2: %3</translation>
    </message>
    <message>
        <source>목록 파일이 읽을 때와 달라 고칠 수 없습니다.</source>
        <translation>The list file is no longer as it was when read, so it cannot be changed.</translation>
    </message>
    <message>
        <source>dBase 파일의 머리 부분을 알 수 없어 고칠 수 없습니다.</source>
        <translation>The dBase file&apos;s header is not understood, so the file cannot be changed.</translation>
    </message>
    <message>
        <source>dBase 파일의 필드 구성을 알 수 없어 고칠 수 없습니다.</source>
        <translation>The dBase file&apos;s field layout is not understood, so the file cannot be changed.</translation>
    </message>
    <message>
        <source>널 값을 가질 수 있는 Visual FoxPro 필드가 있어 고칠 수 없습니다.</source>
        <translation>The file has Visual FoxPro fields that can hold null values, so it cannot be changed.</translation>
    </message>
    <message>
        <source>목록의 코드 페이지(%1)로 글자를 쓸 수 없어 고칠 수 없습니다.</source>
        <translation>Text cannot be written in the list&apos;s code page (%1), so the list cannot be changed.</translation>
    </message>
    <message>
        <source>목록의 코드 페이지(%1)로 글자를 쓸 수 없습니다.</source>
        <translation>Text cannot be written in the list&apos;s code page (%1).</translation>
    </message>
    <message>
        <source>파일을 쓰기용으로 열 수 없습니다.</source>
        <translation>The file cannot be opened for writing.</translation>
    </message>
    <message>
        <source>목록 파일에 쓰지 못했습니다: </source>
        <translation>The list file could not be written: </translation>
    </message>
    <message>
        <source>필드이름을 입력 하십시오.</source>
        <translation>Enter a field name.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 필드가 이미 있습니다. 다른 이름을 입력 하십시오.</source>
        <translation>The field &apos;%1&apos; already exists. Enter another name.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 필드의 크기를 %2(으)로 줄일 수 없습니다. %3번째 자료의 값이 %4자입니다.</source>
        <translation>The field &apos;%1&apos; cannot be shrunk to %2. The value of record %3 is %4 characters long.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 필드가 없습니다.</source>
        <translation>There is no field &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Excel 97-2003 통합 문서(.xls)는 수식과 서식을 지키며 다시 쓸 수 없어 읽기만 합니다.</source>
        <translation>An Excel 97-2003 workbook (.xls) cannot be written back keeping its formulas and formatting, so it is read-only.</translation>
    </message>
    <message>
        <source>OpenDocument 파일(.ods)은 읽기만 할 수 있습니다.</source>
        <translation>OpenDocument files (.ods) are read-only.</translation>
    </message>
    <message>
        <source>Access 파일(.mdb, .accdb)은 읽기만 할 수 있습니다.</source>
        <translation>Access files (.mdb, .accdb) are read-only.</translation>
    </message>
    <message>
        <source>알 수 없는 파일 형식입니다.</source>
        <translation>Unknown file type.</translation>
    </message>
    <message>
        <source>읽기 전용 파일이라 고칠 수 없습니다.</source>
        <translation>The file is read-only and cannot be changed.</translation>
    </message>
    <message>
        <source>목록의 일부만 읽어 다시 쓸 수 없습니다.</source>
        <translation>Only part of the list was read, so it cannot be written back.</translation>
    </message>
    <message>
        <source>목록을 읽은 뒤에 다른 프로그램이 파일을 바꿨습니다.</source>
        <translation>Another program changed the file after the list was read.</translation>
    </message>
    <message>
        <source>이 목록은 읽기만 할 수 있습니다.</source>
        <translation>This list is read-only.</translation>
    </message>
    <message>
        <source>이 형식의 파일은 필드를 바꿀 수 없습니다. 다른 이름으로 저장하십시오.</source>
        <translation>The fields of a file of this format cannot be changed. Use Save As.</translation>
    </message>
    <message>
        <source>이 목록은 고칠 수 없습니다. %1
고친 목록이 필요하면 [엑셀파일로 저장하기]로 쓸 수 있는 파일에 저장한 뒤 그 파일을 여십시오.</source>
        <translation>This list cannot be changed. %1
To change it, save it with [Save as Excel File] to a file that can be written, then open that file.</translation>
    </message>
    <message>
        <source>데이터 형식이 맞지 않거나 수량필드가 잘못 되었습니다. 다시 확인 하시기 바랍니다.</source>
        <translation>The data format does not match or the quantity field is wrong. Please check again.</translation>
    </message>
    <message>
        <source>%1 파일을 찾을 수 없습니다.</source>
        <translation>The file %1 cannot be found.</translation>
    </message>
    <message>
        <source>%1 파일을 만들 수 없습니다.
%2</source>
        <translation>The file %1 cannot be created.
%2</translation>
    </message>
    <message>
        <source>%1 폴더가 없습니다.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 폴더에 쓸 수 없습니다(쓰기 권한이 없습니다).</source>
        <translation>The folder %1 cannot be written (no write permission).</translation>
    </message>
    <message>
        <source>필드이름에는 &apos;;&apos; 문자를 쓸 수 없습니다.</source>
        <translation>A field name cannot contain the character &apos;;&apos;.</translation>
    </message>
    <message>
        <source>수정할 필드를 선택 하십시오.</source>
        <translation>Select the field to modify.</translation>
    </message>
    <message>
        <source>생성할 테이블 이름을 입력하십시오.</source>
        <translation>Enter the name of the table to create.</translation>
    </message>
    <message>
        <source>생성할 테이블 이름이 있습니다. 다시 입력하십시오.</source>
        <translation>A table with that name already exists. Enter another name.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;은(는) %2이(가) 아닙니다</source>
        <translation>&quot;%1&quot; is not %2</translation>
    </message>
    <message>
        <source>목록의 코드 페이지에 없는 글자가 있습니다</source>
        <translation>the text has characters outside the list&apos;s code page</translation>
    </message>
    <message>
        <source>정수</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>%1은(는) 필드의 범위(-%2 ~ %2)를 벗어납니다</source>
        <translation>%1 is outside the field&apos;s range (-%2 to %2)</translation>
    </message>
    <message>
        <source>숫자</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>a date</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>a date and time</translation>
    </message>
    <message>
        <source>자동 증가(AutoInc) 필드는 목록이 스스로 매기는 번호라 고칠 수 없습니다</source>
        <translation>an AutoInc field is numbered by the list itself and cannot be changed</translation>
    </message>
    <message>
        <source>Paradox %1 필드는 이 프로그램이 쓸 수 없습니다</source>
        <translation>this program cannot write a Paradox %1 field</translation>
    </message>
    <message>
        <source>Paradox 파일을 열 수 없어 고칠 수 없습니다.</source>
        <translation>The Paradox file cannot be opened, so it cannot be changed.</translation>
    </message>
    <message>
        <source>Paradox 파일의 필드 구성이 읽을 때와 다릅니다.</source>
        <translation>The Paradox file&apos;s fields differ from those read.</translation>
    </message>
    <message>
        <source>암호가 걸린 Paradox 파일은 고칠 수 없습니다.</source>
        <translation>A password-protected Paradox file cannot be changed.</translation>
    </message>
    <message>
        <source>Paradox 파일을 열 수 없습니다.</source>
        <translation>The Paradox file cannot be opened.</translation>
    </message>
    <message>
        <source>키가 있는 Paradox 목록에는 레코드를 더하거나 지울 수 없습니다 (기본 색인이 따라가지 못합니다).</source>
        <translation>Records cannot be added to or deleted from a keyed Paradox list (its primary index would not follow).</translation>
    </message>
    <message>
        <source>%1번째 레코드가 파일에 없습니다.</source>
        <translation>Record %1 is not in the file.</translation>
    </message>
    <message>
        <source>고친 필드가 파일에 없습니다.</source>
        <translation>A changed field is not in the file.</translation>
    </message>
    <message>
        <source>키 필드는 고칠 수 없습니다 (색인 순서가 어긋납니다)</source>
        <translation>key fields cannot be changed (the index order would break)</translation>
    </message>
    <message>
        <source>레코드가 파일 밖에 있습니다.</source>
        <translation>A record lies outside the file.</translation>
    </message>
    <message>
        <source>Paradox 파일의 구조를 알 수 없어 고칠 수 없습니다.</source>
        <translation>The Paradox file&apos;s structure is not understood, so the file cannot be changed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 필드에는 %2자까지 입력할 수 있습니다.</source>
        <translation>The field &quot;%1&quot; takes at most %2 characters.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 필드의 값이 입력할 수 있는 범위를 벗어났습니다.</source>
        <translation>The value of the field &quot;%1&quot; is out of range.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 필드에는 정수를 입력해야 합니다.</source>
        <translation>The field &quot;%1&quot; takes a whole number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 필드에는 숫자를 입력해야 합니다.</source>
        <translation>The field &quot;%1&quot; takes a number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 필드는 입력할 수 없습니다.</source>
        <translation>The field &quot;%1&quot; cannot be edited.</translation>
    </message>
    <message>
        <source>열린 데이터 목록이 없습니다.</source>
        <translation>No data list is open.</translation>
    </message>
    <message>
        <source>수정할 자료가 없습니다.</source>
        <translation>There is no record to modify.</translation>
    </message>
    <message>
        <source>데이터베이스 드라이버 %1 이(가) 설치되어 있지 않습니다 (%2 꾸러미).</source>
        <translation>The database driver %1 is not installed (package %2).</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 에 사용자 %2 (으)로 접속할 수 없습니다. 암호가 맞지 않습니다.</source>
        <translation>Cannot log in to the database server %1 as user %2. The password is wrong.</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 에 연결할 수 없습니다.
%2</source>
        <translation>Cannot connect to the database server %1.
%2</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 와(과)의 연결이 끊어졌습니다.</source>
        <translation>The connection to the database server %1 was lost.</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 와(과)의 연결이 끊어졌습니다.
%2</source>
        <translation>The connection to the database server %1 was lost.
%2</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 에서 데이터목록을 읽을 수 없습니다.
%2</source>
        <translation>The data list cannot be read from the database server %1.
%2</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 의 데이터목록이 읽는 동안 바뀌었습니다 (행이 지워졌습니다).</source>
        <translation>The data list on the database server %1 changed while it was being read (rows were deleted).</translation>
    </message>
    <message>
        <source>데이터베이스 서버 %1 의 데이터목록이 너무 큽니다 (%2 초과).</source>
        <translation>The data list on the database server %1 is too large (over %2).</translation>
    </message>
    <message>
        <source>데이터베이스 서버 주소가 아닙니다.</source>
        <translation>This is not a database server address.</translation>
    </message>
    <message>
        <source>주소에 암호를 쓰지 마십시오. 암호는 열 때마다 묻습니다.</source>
        <translation>Do not put the password in the address. The password is asked for at each opening.</translation>
    </message>
    <message>
        <source>서버 이름이 없습니다.</source>
        <translation>The server name is missing.</translation>
    </message>
    <message>
        <source>사용자 이름이 없습니다.</source>
        <translation>The user name is missing.</translation>
    </message>
    <message>
        <source>데이터베이스 이름이 없습니다.</source>
        <translation>The database name is missing.</translation>
    </message>
    <message>
        <source>알 수 없는 항목 %1</source>
        <translation>Unknown parameter %1</translation>
    </message>
    <message>
        <source>테이블, 뷰 또는 질의 중 하나를 지정하십시오.</source>
        <translation>Give exactly one of a table, a view or a query.</translation>
    </message>
    <message>
        <source>질의 결과에는 저장할 수 없습니다.</source>
        <translation>Changes cannot be saved to the result of a query.</translation>
    </message>
    <message>
        <source>암호 파일 %1 을(를) 읽을 수 없습니다.</source>
        <translation>The password file %1 cannot be read.</translation>
    </message>
    <message>
        <source>데이터베이스 서버의 뷰와 질의 결과는 읽기만 할 수 있습니다.</source>
        <translation>Views and query results of a database server are read-only.</translation>
    </message>
    <message>
        <source>기본 키가 없는 테이블은 읽기만 할 수 있습니다.</source>
        <translation>A table without a primary key is read-only.</translation>
    </message>
    <message>
        <source>서버 테이블에 저장하려면 저장을 켜십시오 (write=on).</source>
        <translation>To save to a server table, turn saving on (write=on).</translation>
    </message>
    <message>
        <source>서버 테이블에는 레코드를 더하거나 지울 수 없습니다. 바뀐 값만 저장합니다.</source>
        <translation>Records cannot be added to or deleted from a server table. Only changed values are saved.</translation>
    </message>
    <message>
        <source>기본 키 필드 %1 이(가) 목록에 없습니다.</source>
        <translation>The primary key field %1 is not in the list.</translation>
    </message>
    <message>
        <source>레코드 %1 이(가) 서버 테이블에 더 이상 없습니다. 아무것도 저장하지 않았습니다.</source>
        <translation>Record %1 is no longer in the server table. Nothing was saved.</translation>
    </message>
    <message>
        <source>데이터베이스를 열 수 없습니다: </source>
        <translation>The database cannot be opened: </translation>
    </message>
    <message>
        <source>필드를 바꾸지 못했습니다: </source>
        <translation>The fields could not be changed: </translation>
    </message>
    <message>
        <source>데이터베이스에 %1 테이블이 더 이상 없어 읽기만 합니다.</source>
        <translation>The table %1 is no longer in the database, so the list is read-only.</translation>
    </message>
    <message>
        <source>%1은(는) 다른 테이블에서 계산되는 뷰(view)라서 읽기만 합니다.</source>
        <translation>%1 is a view computed from other tables, so it is read-only.</translation>
    </message>
    <message>
        <source>%1 테이블에는 레코드를 찾을 rowid가 없어(WITHOUT ROWID 테이블) 읽기만 합니다.</source>
        <translation>The table %1 has no rowid to find records by (a WITHOUT ROWID table), so it is read-only.</translation>
    </message>
    <message>
        <source>%1 테이블에 rowid가 0보다 작은 레코드가 있어 읽기만 합니다.</source>
        <translation>The table %1 has records with a rowid below zero, so it is read-only.</translation>
    </message>
    <message>
        <source>%1 테이블에 %2 열이 더 이상 없습니다. 목록을 다시 읽으십시오.</source>
        <translation>The table %1 no longer has the column %2. Read the list again.</translation>
    </message>
    <message>
        <source>다른 프로그램이 데이터베이스를 잠그고 있어 저장하지 못했습니다. 아무것도 바뀌지 않았으니 잠시 뒤에 다시 저장하십시오.</source>
        <translation>Another program has locked the database, so nothing was saved. Nothing changed; save again in a moment.</translation>
    </message>
    <message>
        <source>데이터베이스가 %1을(를) 받아들이지 않았습니다: %2. 아무것도 저장하지 않았습니다.</source>
        <translation>The database refused %1: %2. Nothing was saved.</translation>
    </message>
    <message>
        <source>데이터베이스를 열 수 없어 읽기만 합니다.</source>
        <translation>The database cannot be opened, so the list is read-only.</translation>
    </message>
    <message>
        <source>데이터베이스를 읽을 수 없어 읽기만 합니다.</source>
        <translation>The database cannot be read, so the list is read-only.</translation>
    </message>
    <message>
        <source>데이터베이스를 쓰기용으로 열 수 없습니다.</source>
        <translation>The database cannot be opened for writing.</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>the change</translation>
    </message>
    <message>
        <source>%1번 레코드: %2 열은 데이터베이스가 계산하는 열이라 고칠 수 없습니다.</source>
        <translation>Record %1: the column %2 is computed by the database and cannot be changed.</translation>
    </message>
    <message>
        <source>목록을 읽은 뒤에 다른 프로그램이 %1을(를) 지웠습니다. 아무것도 저장하지 않았으니 목록을 다시 읽으십시오.</source>
        <translation>Another program deleted %1 after the list was read. Nothing was saved; read the list again.</translation>
    </message>
    <message>
        <source>목록을 읽은 뒤에 다른 프로그램이 %1을(를) 바꿨습니다. 아무것도 저장하지 않았으니 목록을 다시 읽으십시오.</source>
        <translation>Another program changed %1 after the list was read. Nothing was saved; read the list again.</translation>
    </message>
    <message>
        <source>%1번 레코드</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>처음 읽을 때 %1번이던 레코드</source>
        <translation>the record that was number %1 when read</translation>
    </message>
    <message>
        <source>지운 레코드를 읽은 목록에서 찾을 수 없습니다.</source>
        <translation>A deleted record cannot be found among the records read.</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>the deletion</translation>
    </message>
    <message>
        <source>%1의 삭제</source>
        <translation>the deletion of %1</translation>
    </message>
    <message>
        <source>%1의 변경</source>
        <translation>the change of %1</translation>
    </message>
    <message>
        <source>새 %1번 레코드</source>
        <translation>the new record %1</translation>
    </message>
    <message>
        <source>저장하는 중에 다른 프로그램이 파일을 바꿨습니다. 아무것도 쓰지 않았습니다.</source>
        <translation>Another program changed the file while it was being saved. Nothing was written.</translation>
    </message>
    <message>
        <source>이 파일은 %1번째 줄이 나머지와 달리 UTF-8이 아니어서(인코딩이 섞여 있음) 다시 쓰면 글자가 깨집니다. 읽기만 합니다.</source>
        <translation>Line %1 of this file is not UTF-8 like the rest (mixed encodings), so writing it back would corrupt text. The list is read-only.</translation>
    </message>
    <message>
        <source>이 목록은 %1 인코딩이라 고친 내용을 다시 쓸 수 없습니다(UTF-8과 CP949만 씁니다). 읽기만 합니다.</source>
        <translation>This list is in the %1 encoding, so changes cannot be written back (only UTF-8 and CP949 are written). The list is read-only.</translation>
    </message>
    <message>
        <source>이 파일에는 지금 인코딩으로 읽을 수 없는 바이트가 있어 다시 쓰면 바뀝니다. 읽기만 합니다.</source>
        <translation>This file has bytes that the current encoding cannot read, and writing it back would change them. The list is read-only.</translation>
    </message>
    <message>
        <source>%1번째 레코드의 %2 필드 값에 텍스트 목록에 쓸 수 없는 0 문자가 있습니다.</source>
        <translation>The value of field %2 in record %1 has a zero character, which a text list cannot hold.</translation>
    </message>
    <message>
        <source>%1번째 레코드의 %2 필드 값에 이 파일의 한글 코드(CP949)로 쓸 수 없는 글자가 있습니다.</source>
        <translation>The value of field %2 in record %1 has characters that this file&apos;s Korean encoding (CP949) cannot hold.</translation>
    </message>
    <message>
        <source>%1번째 레코드의 %2 필드 값에 깨진 글자가 있습니다.</source>
        <translation>The value of field %2 in record %1 has broken characters.</translation>
    </message>
    <message>
        <source>목록에 없는 필드를 고치려 했습니다.</source>
        <translation>A field that is not in the list was to be changed.</translation>
    </message>
    <message>
        <source>고친 목록을 파일에 쓰면 그대로 다시 읽히지 않아 쓰지 않았습니다.</source>
        <translation>The changed list would not read back the same from the file, so it was not written.</translation>
    </message>
    <message>
        <source>파일에서 %1번째 레코드를 찾지 못해 쓰지 않았습니다.</source>
        <translation>Record %1 was not found in the file, so nothing was written.</translation>
    </message>
    <message>
        <source>파일이 따옴표 안에서 끝나 레코드를 덧붙일 수 없습니다.</source>
        <translation>The file ends inside quotation marks, so records cannot be appended.</translation>
    </message>
    <message>
        <source>바꿀 필드가 파일의 머리글에 없습니다.</source>
        <translation>The field to change is not in the file&apos;s header.</translation>
    </message>
    <message>
        <source>바꾼 목록이 제대로 읽히지 않아 아무것도 쓰지 않았습니다.</source>
        <translation>The changed list did not read back correctly, so nothing was written.</translation>
    </message>
    <message>
        <source>이 목록을 다시 저장하면 지켜지지 않는 필드가 있습니다: </source>
        <translation>Saving this list again would not keep these fields: </translation>
    </message>
    <message>
        <source>Excel 프로그램이 설치 되어 있지 않습니다.</source>
        <translation>The Excel program is not installed.</translation>
    </message>
    <message>
        <source>통합 문서에 이미 %1 시트가 있습니다. 다른 시트 이름을 고르십시오.</source>
        <translation>The workbook already has a sheet %1. Choose another sheet name.</translation>
    </message>
    <message>
        <source>%1 날짜는 이 통합 문서가 나타낼 수 있는 첫 날(%2)보다 앞섭니다.</source>
        <translation>The date %1 is before the first day this workbook can show (%2).</translation>
    </message>
    <message>
        <source>셀에 %1 값을 넣을 수 없습니다.</source>
        <translation>The value %1 cannot go into a cell.</translation>
    </message>
    <message>
        <source>글자가 %1자라 Excel 셀에 넣을 수 있는 %2자를 넘습니다.</source>
        <translation>The text is %1 characters, more than the %2 an Excel cell can hold.</translation>
    </message>
    <message>
        <source>글자 가운데 깨진 문자가 있습니다.</source>
        <translation>The text has broken characters.</translation>
    </message>
    <message>
        <source>글자 가운데 셀에 넣을 수 없는 제어 문자(U+%1)가 있습니다.</source>
        <translation>The text has a control character (U+%1) that a cell cannot hold.</translation>
    </message>
    <message>
        <source>%1 값은 Excel이 지키는 자릿수보다 깁니다.</source>
        <translation>The value %1 has more digits than Excel keeps.</translation>
    </message>
    <message>
        <source>셀에는 이진 자료를 넣을 수 없습니다.</source>
        <translation>Binary data cannot go into a cell.</translation>
    </message>
    <message>
        <source>병합된 셀</source>
        <translation>merged cells</translation>
    </message>
    <message>
        <source>자동 필터</source>
        <translation>an AutoFilter</translation>
    </message>
    <message>
        <source>Excel 표</source>
        <translation>an Excel table</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 시트에 %2이(가) 있어 셀을 고치면 함께 맞출 수 없으므로 읽기만 합니다.</source>
        <translation>The sheet &apos;%1&apos; has %2, which cannot be kept in step when cells change, so it is read-only.</translation>
    </message>
    <message>
        <source>통합 문서에 &apos;%1&apos; 시트를 가리키는 이름 정의(%2)가 있어 읽기만 합니다.</source>
        <translation>The workbook has a defined name (%2) that refers to the sheet &apos;%1&apos;, so it is read-only.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 시트의 %2 셀에 공유 수식이나 배열 수식이 있어 읽기만 합니다.</source>
        <translation>The cell %2 of the sheet &apos;%1&apos; has a shared or array formula, so it is read-only.</translation>
    </message>
    <message>
        <source>%1번 레코드의 %2 필드(%3 셀)는 수식으로 계산되는 셀이라 고칠 수 없습니다.</source>
        <translation>The field %2 of record %1 (cell %3) is computed by a formula and cannot be changed.</translation>
    </message>
    <message>
        <source>%1번 레코드의 %2 필드: %3</source>
        <translation>Record %1, field %2: %3</translation>
    </message>
    <message>
        <source>통합 문서의 압축 구성을 그대로 옮길 수 없어 읽기만 합니다 (%1).</source>
        <translation>The workbook&apos;s packaging cannot be carried over as it is, so it is read-only (%1).</translation>
    </message>
    <message>
        <source>시트를 고칠 수 있게 읽지 못해 읽기만 합니다 (%1).</source>
        <translation>The sheet could not be read for changing, so it is read-only (%1).</translation>
    </message>
    <message>
        <source>통합 문서에서는 행을 삭제하지 않습니다. 대신 내용을 지우십시오.</source>
        <translation>Rows are not deleted from a workbook. Clear their contents instead.</translation>
    </message>
    <message>
        <source>%1번 레코드의 행을 시트에서 찾지 못했습니다.</source>
        <translation>The row of record %1 was not found in the sheet.</translation>
    </message>
    <message>
        <source>Access 읽기 도구가 문제 %1개를 알렸습니다. 일부 값이 빠졌을 수 있습니다 (첫째: %2)</source>
        <translation>the Access reader reported %1 problem(s); some values may be missing (first: %2)</translation>
    </message>
    <message>
        <source>테이블 옆에 메모 파일(.dbt 또는 .fpt)이 없습니다</source>
        <translation>the memo file (.dbt or .fpt) beside the table is missing</translation>
    </message>
    <message>
        <source>메모 파일을 열 수 없습니다</source>
        <translation>the memo file cannot be opened</translation>
    </message>
    <message>
        <source>메모 파일이 너무 짧아 메모 파일이 아닙니다</source>
        <translation>the memo file is too short to be one</translation>
    </message>
    <message>
        <source>메모 파일을 읽을 수 없습니다</source>
        <translation>the memo file cannot be read</translation>
    </message>
    <message>
        <source>메모 블록 %1이(가) %2 밖에 있습니다</source>
        <translation>memo block %1 lies outside %2</translation>
    </message>
    <message>
        <source>%2의 메모 블록 %1이(가) 중간에 끊겼습니다</source>
        <translation>memo block %1 is cut short in %2</translation>
    </message>
    <message>
        <source>메모 블록 %1의 길이 %2바이트가 %3의 끝을 넘습니다</source>
        <translation>memo block %1 states a length of %2 bytes, beyond the end of %3</translation>
    </message>
    <message>
        <source>%1에 적힌 코드 페이지(&quot;%2&quot;)를 이 프로그램이 알지 못해 쓰지 않습니다</source>
        <translation>%1 names a code page this program does not know (&quot;%2&quot;); it is left aside</translation>
    </message>
    <message>
        <source>테이블의 언어 드라이버 바이트 %1이(가) 이 프로그램이 아는 코드 페이지가 아니어서 글자를 %2(으)로 읽습니다</source>
        <translation>the table&apos;s language driver byte %1 names no code page this program knows; its text is read as %2</translation>
    </message>
    <message>
        <source>%1; 메모 필드는 비워서 보여 줍니다</source>
        <translation>%1; memo fields are shown empty</translation>
    </message>
    <message>
        <source>%1, %2번째 레코드: %3의 글자가 아닌 바이트를 �로 보여 줍니다</source>
        <translation>%1, record %2: bytes that are no characters of %3 are shown as �</translation>
    </message>
    <message>
        <source>%1, %2번째 레코드: %3; 비워서 보여 줍니다</source>
        <translation>%1, record %2: %3; shown empty</translation>
    </message>
    <message>
        <source>%1, %2번째 레코드: &quot;%3&quot;은(는) 필드 형식(%4)의 값이 아니어서 비워서 보여 줍니다</source>
        <translation>%1, record %2: &quot;%3&quot; is no value of its type (%4); shown empty</translation>
    </message>
    <message>
        <source>손상된 메모 %1개를 더 비워서 보여 줍니다</source>
        <translation>%1 more damaged memos shown empty</translation>
    </message>
    <message>
        <source>글자가 아닌 바이트가 있는 값이 %1개 더 있습니다</source>
        <translation>%1 more values with bytes that are no characters</translation>
    </message>
    <message>
        <source>읽을 수 없는 값 %1개를 더 비워서 보여 줍니다</source>
        <translation>%1 more unreadable values shown empty</translation>
    </message>
    <message>
        <source>머리글에 %1번째 열의 이름이 없어 %2(으)로 부릅니다</source>
        <translation>column %1 has no name in the header; it is called %2</translation>
    </message>
    <message>
        <source>%1번째 열의 이름 %2이(가) 앞의 열과 같아 %3(으)로 부릅니다</source>
        <translation>column %1 is named %2 like an earlier column; it is called %3</translation>
    </message>
    <message>
        <source>열 %1개에 이름을 더 붙였습니다</source>
        <translation>%1 more columns were given names of their own</translation>
    </message>
    <message>
        <source>테이블 옆에 BLOB 파일(.mb)이 없습니다</source>
        <translation>the blob file (.mb) beside the table is missing</translation>
    </message>
    <message>
        <source>%1바이트 값이 BLOB 파일의 끝을 넘습니다</source>
        <translation>a value of %1 bytes lies beyond the end of the blob file</translation>
    </message>
    <message>
        <source>BLOB 파일의 값이 손상되었습니다</source>
        <translation>a value in the blob file is damaged</translation>
    </message>
    <message>
        <source>값이 가리키는 BLOB 파일의 블록에 값이 없습니다</source>
        <translation>a value points at a block of the blob file that holds none</translation>
    </message>
    <message>
        <source>메모, BLOB 또는 BCD 값 %1개를 비워서 보여 줍니다: %2</source>
        <translation>%1 memo, BLOB or BCD values shown empty: %2</translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1번째 줄에 머리글의 필드(%2개)보다 많은 값이 있어 남는 값을 %3 필드에 둡니다</source>
        <translation>line %1 has more values than the header names fields (%2); the extra values are kept in field %3</translation>
    </message>
    <message>
        <source>%1번째 줄들에 머리글의 필드(%2개)보다 많은 값이 있어 남는 값을 %3 필드에 둡니다</source>
        <translation>lines %1 have more values than the header names fields (%2); the extra values are kept in field %3</translation>
    </message>
    <message>
        <source>%1번째 줄에 머리글의 필드(%2개)보다 많은 값이 있어 남는 값을 %3부터 %4까지의 필드에 둡니다</source>
        <translation>line %1 has more values than the header names fields (%2); the extra values are kept in fields %3 to %4</translation>
    </message>
    <message>
        <source>%1번째 줄들에 머리글의 필드(%2개)보다 많은 값이 있어 남는 값을 %3부터 %4까지의 필드에 둡니다</source>
        <translation>lines %1 have more values than the header names fields (%2); the extra values are kept in fields %3 to %4</translation>
    </message>
    <message>
        <source>%1번째 줄에 %2이(가) 아닌 바이트가 있어 �로 보이며, 목록을 다시 쓰지 않습니다</source>
        <translation>line %1 has bytes that are not %2; they show as �, and the list is not written back</translation>
    </message>
    <message>
        <source>파일에 %1이(가) 아닌 바이트가 있어 �로 보이며, 목록을 다시 쓰지 않습니다</source>
        <translation>the file has bytes that are not %1; they show as �, and the list is not written back</translation>
    </message>
    <message>
        <source>%1번째 줄이 UTF-8도 한글 코드(CP949)도 아니어서 파일을 Windows-1252로 읽습니다. 틀리면 인코딩을 고르십시오. 목록을 다시 쓰지 않습니다</source>
        <translation>line %1 is neither UTF-8 nor Korean (CP949): the file is read as Windows-1252; choose its encoding if that is wrong, and the list is not written back</translation>
    </message>
    <message>
        <source>%1번째 줄이 파일의 나머지처럼 UTF-8이 아닙니다(파일에 인코딩이 섞여 있음). UTF-8이 아닌 글자는 �로 보이며, 목록을 다시 쓰지 않습니다</source>
        <translation>line %1 is not UTF-8 like the rest of the file (the file mixes encodings); its characters that are not show as �, and the list is not written back</translation>
    </message>
    <message>
        <source>이진 값</source>
        <translation>binary</translation>
    </message>
    <message>
        <source>%1바이트를 넘는 글자</source>
        <translation>text over %1 bytes</translation>
    </message>
    <message>
        <source>코드 페이지 %1에 없는 글자</source>
        <translation>text outside the code page %1</translation>
    </message>
    <message>
        <source>한글 코드 페이지에 없는 글자</source>
        <translation>text outside the Korean code page</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>[%1칸라벨, %2] 라벨용지</source>
        <translation>[%1 Labels, %2] Label Paper</translation>
    </message>
    <message>
        <source>페이지 %1 / 셀 %2</source>
        <translation>Page %1 / Cell %2</translation>
    </message>
    <message>
        <source>%1/%2 페이지</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>라벨 칸이 너무 많습니다: %1 x %2</source>
        <translation>Too many label cells: %1 x %2</translation>
    </message>
    <message>
        <source>복사하지 않아도 됩니다. 데이터 필드와 연결된 디자인은 인쇄할 때 모든 칸에 인쇄됩니다: 현재 칸의 디자인이 칸마다 다음 자료로 채워집니다(첫 칸에 1번 자료, 둘째 칸에 2번 자료, …). 개요 창의 각 칸에 그 칸에 인쇄될 자료 번호가 표시됩니다.</source>
        <translation>There is no need to copy. A design bound to data fields is printed in every cell: the current cell&apos;s design is filled with the next record in each cell (record 1 in the first cell, record 2 in the second, …). Each cell of the overview window shows the number of the record it will print.</translation>
    </message>
    <message>
        <source>마스터 적용할 개체를 먼저 선택해 주십시오.</source>
        <translation>Select the objects to apply to all labels first.</translation>
    </message>
    <message>
        <source>파일을 만들 수 없습니다</source>
        <translation>The file cannot be created</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다</source>
        <translation>The file cannot be written</translation>
    </message>
    <message>
        <source>폴더를 만들 수 없습니다</source>
        <translation>The folder cannot be created</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다</source>
        <translation>The file cannot be opened</translation>
    </message>
</context>
<context>
    <name>ObjectKind</name>
    <message>
        <source>우편번호 바코드</source>
        <translation>Postal Barcode</translation>
    </message>
    <message>
        <source>그라데이션</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>그림</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>바코드</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>2차원 바코드</source>
        <translation>2D Barcode</translation>
    </message>
    <message>
        <source>텍스트상자</source>
        <translation>Text Box</translation>
    </message>
    <message>
        <source>필드라벨</source>
        <translation>Field Label</translation>
    </message>
    <message>
        <source>도형</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>워드아트</source>
        <translation>Word Art</translation>
    </message>
    <message>
        <source>일련번호</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>표만들기</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>자동 저장 파일의 이름을 정할 수 없습니다.</source>
        <translation>No name can be found for the autosave file.</translation>
    </message>
    <message>
        <source>자동 저장 파일을 만들 수 없습니다.</source>
        <translation>The autosave file cannot be created.</translation>
    </message>
    <message>
        <source>다른 프로그램이 자동 저장 파일을 쓰고 있습니다.</source>
        <translation>Another program is using the autosave file.</translation>
    </message>
    <message>
        <source>자동 저장 폴더를 만들 수 없습니다.</source>
        <translation>The autosave folder cannot be created.</translation>
    </message>
    <message>
        <source>자동 저장 정보 파일을 쓸 수 없습니다: %1</source>
        <translation>The autosave information file cannot be written: %1</translation>
    </message>
    <message>
        <source>자동 저장 파일을 지울 수 없습니다.</source>
        <translation>The autosave file cannot be deleted.</translation>
    </message>
    <message>
        <source>임시 폴더를 만들 수 없습니다.</source>
        <translation>The temporary folder cannot be created.</translation>
    </message>
    <message>
        <source>임시 폴더를 사용할 수 없습니다.</source>
        <translation>The temporary folder cannot be used.</translation>
    </message>
    <message>
        <source>최근 파일 개수는 %1부터 %2까지입니다.</source>
        <translation>The number of recent files must be from %1 to %2.</translation>
    </message>
    <message>
        <source>자동 저장 폴더를 지정하십시오.</source>
        <translation>Choose an autosave folder.</translation>
    </message>
    <message>
        <source>자동 저장 폴더를 만들거나 쓸 수 없습니다.
%1</source>
        <translation>The autosave folder cannot be created or written.
%1</translation>
    </message>
    <message>
        <source>그림 기본 폴더를 지정하십시오.</source>
        <translation>Choose a default picture folder.</translation>
    </message>
    <message>
        <source>그림 기본 폴더를 만들 수 없습니다.
%1</source>
        <translation>The default picture folder cannot be created.
%1</translation>
    </message>
    <message>
        <source>설정을 저장할 수 없습니다.</source>
        <translation>The settings cannot be saved.</translation>
    </message>
</context>
<context>
    <name>TableFieldTemplates</name>
    <message>
        <source>필드크기는 %1에서 %2 사이로 입력 하십시오.</source>
        <translation>Enter a field size between %1 and %2.</translation>
    </message>
</context>
</TS>
